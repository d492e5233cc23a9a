#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a small RTF reader shows of a stored fragment: control words dropped
// ("\par" as a line break), escaped characters unescaped. Empty when the
// fragment is not valid between a document header and "\par ": a group
// closed that was never opened, one left open, or a lone backslash at the
// end.
[[nodiscard]] inline std::optional<QString> RenderRtfFragment(QStringView rtf)
{
    QString text;
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar character = rtf[i];
        if (character == u'{') {
            ++depth;
        } else if (character == u'}') {
            if (--depth < 0)
                return std::nullopt;
        } else if (character != u'\\') {
            text += character;
        } else if (++i >= rtf.size()) {
            return std::nullopt;
        } else if (!rtf[i].isLetter() || rtf[i].unicode() > 127) {
            text += rtf[i];
        } else {
            const qsizetype start = i;
            while (i < rtf.size() && rtf[i].isLetter() && rtf[i].unicode() <= 127)
                ++i;
            const QStringView word = rtf.mid(start, i - start);
            while (i < rtf.size() && (rtf[i].isDigit() || rtf[i] == u'-'))
                ++i;
            if (i >= rtf.size() || rtf[i] != u' ')
                --i; // no delimiting blank: the next character is text
            if (word == u"par")
                text += u'\n';
        }
    }
    if (depth != 0)
        return std::nullopt;
    return text;
}
