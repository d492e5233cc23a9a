#include "ui/controls/textdocumentfill.h"

#include <QTextCursor>
#include <QTextDocument>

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
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

const QTextCharFormat& TextFormats::For(const CharacterFormat& format)
{
    for (const auto& [known, text] : m_formats)
        if (known == format)
            return text;
    return m_formats.emplace_back(format, ToTextFormat(format)).second;
}

void FillTextDocument(QTextDocument& built, const RichDocument& document)
{
    TextFormats formats;
    QTextCursor cursor(&built);
    // One edit: the cursor does not look for its place on screen after every
    // run, and the document reports one change instead of one per run.
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        const RichParagraph& paragraph = document.paragraphs.at(i);
        const QTextCharFormat mark = formats.For(paragraph.markFormat);
        if (i == 0)
            cursor.setBlockCharFormat(mark);
        else
            cursor.insertBlock(QTextBlockFormat(), mark);
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(run.text, formats.For(run.format));
    }
    cursor.endEditBlock();
}
