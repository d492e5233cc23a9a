/*
 * Counts and flattens the paragraphs by walking their runs on each call; no length is stored.
 */
#include "core/text/richtext.h"

qsizetype RichParagraph::Length() const
{
    qsizetype length = 0;
    for (const TextRun& run : runs)
        length += run.text.size();
    return length;
}

qsizetype RichDocument::CharacterCount() const
{
    qsizetype count = 0;
    for (const RichParagraph& paragraph : paragraphs)
        count += paragraph.Length() + 1;
    return count;
}

QString PlainText(const RichDocument& document)
{
    QString text;
    text.reserve(document.CharacterCount());
    for (const RichParagraph& paragraph : document.paragraphs) {
        // Separators go between paragraphs, so "ab" and "c" give "ab\nc", four characters where
        // CharacterCount() is 5 with the last mark.
        if (&paragraph != &document.paragraphs.constFirst())
            text += u'\n';
        for (const TextRun& run : paragraph.runs)
            text += run.text;
    }
    return text;
}
