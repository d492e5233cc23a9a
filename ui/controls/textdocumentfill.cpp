/*
 * Turns a RichDocument, or a range of it, into blocks and formatted text at a cursor.
 * FillTextDocument passes the whole document to InsertDocumentPart inside one edit; that walks the
 * paragraphs, counting one position per character and one per paragraph mark. Each format goes
 * through a TextFormats, which keeps the converted ones for the rest of the fill.
 */
#include "ui/controls/textdocumentfill.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

QTextCharFormat ToTextFormat(const CharacterFormat& format)
{
    QTextCharFormat text;
    text.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    text.setFontItalic(format.italic);
    text.setFontUnderline(format.underline);
    text.setFontOverline(format.overline);
    if (format.colour)
        text.setForeground(ToQColor(*format.colour));
    if (format.background)
        text.setBackground(ToQColor(*format.background));
    if (!format.fontFace.isEmpty())
        text.setFontFamilies({format.fontFace});
    // Sizes are in half points, so 23 gives 11.5 points; zero or less sets no size and leaves it
    // to the document's default font.
    if (format.halfPoints > 0)
        text.setFontPointSize(format.halfPoints / 2.0);
    if (format.vertical == VerticalPosition::Superscript)
        text.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format.vertical == VerticalPosition::Subscript)
        text.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return text;
}


} // namespace

QColor ToQColor(ColourValue colour)
{
    // Red is the lowest byte and blue the third: 0x0000FF is pure red, 0xFF0000 pure blue.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

const QTextCharFormat& TextFormats::For(const CharacterFormat& format)
{
    for (const auto& [known, text] : m_formats)
        if (known == format)
            return text;
    // The result refers into the vector. A later call that adds a format may move the entries, so
    // a caller must be done with one reference before it asks for another format.
    return m_formats.emplace_back(format, ToTextFormat(format)).second;
}

void FillTextDocument(QTextDocument& built, const RichDocument& document)
{
    TextFormats formats;
    QTextCursor cursor(&built);
    // One edit: the cursor does not look for its place on screen after every
    // run, and the document reports one change instead of one per run.
    cursor.beginEditBlock();
    InsertDocumentPart(cursor, document, 0, qint32(document.CharacterCount()), formats);
    cursor.endEditBlock();
}

void InsertDocumentPart(QTextCursor& cursor, const RichDocument& document, qint32 start,
                        qint32 end, TextFormats& formats)
{
    bool first = true;
    qint32 paragraphStart = 0;
    for (const RichParagraph& paragraph : document.paragraphs) {
        // Paragraphs of 3 and 4 characters have their marks at 3 and 8, the second starting at 4.
        // For the range [5, 7) the first is skipped, since 3 < 5, and a single run in the second
        // gives from 5 and to 7: two characters from offset 1.
        const qint32 mark = paragraphStart + qint32(paragraph.Length());
        // A paragraph that starts at the end is left out, so a range that stops just after a mark
        // makes no empty block for what follows.
        if (paragraphStart >= end)
            break;
        if (mark >= start) {
            const QTextCharFormat& markFormat = formats.For(paragraph.markFormat);
            // An empty document or table cell already has one block. The first paragraph takes it
            // over; a new block here would leave a blank line above and shift every position by
            // one.
            if (first)
                cursor.setBlockCharFormat(markFormat);
            else
                cursor.insertBlock(QTextBlockFormat(), markFormat);
            first = false;
            qint32 runStart = paragraphStart;
            for (const TextRun& run : paragraph.runs) {
                const qint32 runEnd = runStart + qint32(run.text.size());
                const qint32 from = std::max(runStart, start);
                const qint32 to = std::min(runEnd, end);
                // A whole run is inserted as it is, its text shared, not copied.
                if (from == runStart && to == runEnd)
                    cursor.insertText(run.text, formats.For(run.format));
                else if (from < to)
                    cursor.insertText(run.text.sliced(from - runStart, to - from),
                                      formats.For(run.format));
                runStart = runEnd;
            }
        }
        paragraphStart = mark + 1;
    }
}
