/*
 * Sends RTF or a parsed document to standard output as UTF-8; even empty text gets its closing
 * line feed.
 */
#include "tools/toolcommands.h"

#include "core/text/rtfreader.h"

#include <cstdio>

void PrintAsPlainText(const QString& rtf)
{
    PrintPlainText(ReadRtf(rtf));
}

void PrintPlainText(const RichDocument& document)
{
    QString text = PlainText(document);
    // U+2028 marks a break within a paragraph.
    text.replace(QChar(0x2028), u' ');
    if (!text.endsWith(u'\n'))
        text += u'\n';
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}
