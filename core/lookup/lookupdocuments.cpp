/*
 * Composes RTF bodies by joining fixed control words with the caller's text. Body closes a
 * complete document, while HeadedSection leaves the brace off so that sections can follow one
 * another. Headings and looked-up words are escaped here, but `text` and `code` parameters go in
 * unchanged, so plain text must be escaped by the caller.
 */
#include "core/lookup/lookupdocuments.h"

#include <initializer_list>

namespace {

// Ends bold and switches to colour 2; the second blank is the visible one.
constexpr QStringView EntrySeparator = u"\\b0\\cf2  ";
constexpr QStringView NotFoundText = u"not found in dictionary";
constexpr QStringView NoDictionaryText = u"No dictionary is installed.";

// The pieces in order, then the "}" that closes the header's group.
QString Body(std::initializer_list<QStringView> pieces)
{
    QString body;
    for (QStringView piece : pieces)
        body += piece;
    body += u'}';
    return body;
}

} // namespace

QString EscapeRtf(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar character : text) {
        // "a{b" becomes "a\{b"; the other characters are copied as they are.
        if (character == u'\\' || character == u'{' || character == u'}')
            escaped += u'\\';
        escaped += character;
    }
    return escaped;
}

QString HeadedSection(QStringView heading, const QString& text)
{
    // The blank after \b ends the control word and is not shown.
    return QStringLiteral("\\cf1\\b ") + EscapeRtf(heading) + QStringLiteral("\\b0\\par \\cf2 ")
           + text;
}

QString DictionaryBodyOpening()
{
    return QStringLiteral("\\cf1\\b ");
}

QString DictionaryEntryBody(const QString& code, const QString& text)
{
    return Body({DictionaryBodyOpening(), code, EntrySeparator, text});
}

QString DictionaryNotFoundBody(QStringView word)
{
    // The view of the escaped word points into a temporary that lives until this statement ends,
    // by when Body has copied it.
    return Body({DictionaryBodyOpening(), EscapeRtf(word), EntrySeparator, NotFoundText});
}

QString NoDictionaryBody(QStringView word)
{
    return Body({DictionaryBodyOpening(), EscapeRtf(word), EntrySeparator, NoDictionaryText});
}

QString LexiconNotFoundBody(QStringView number)
{
    return Body({EscapeRtf(number), EntrySeparator, NotFoundText});
}

QString RowTextBody(const QString& text)
{
    return Body({text});
}
