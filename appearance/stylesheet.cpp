/*
 * Carries the reader's colours and font between section "Font" of the settings and the one shared
 * StyleSheet, and composes the RTF header from that sheet. Text colours stay the RTF strings they
 * were read as, ready to be pasted into the colour table, while the display colours are parsed to
 * numbers on load and formatted again on save. LoadStyleSheet has to run before the other two: a
 * header or a save made from an unloaded sheet would contain blank strings.
 */
#include "appearance/stylesheet.h"

#include "app/profile.h"

namespace {

const QString FontSection = QStringLiteral("Font");

// Like C's atoi: leading blanks, an optional sign, digits up to the first
// other character; no digits give 0.
qint64 LeadingDecimal(QStringView text)
{
    qsizetype position = 0;
    while (position < text.size() && text[position].isSpace())
        ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+')) {
        negative = text[position] == u'-';
        ++position;
    }
    qint64 value = 0;
    for (; position < text.size() && text[position] >= u'0' && text[position] <= u'9'; ++position)
        value = (value * 10 + (text[position].unicode() - u'0')) & 0xFFFFFFFF;
    return negative ? -value : value;
}

// A substring that forgives a negative start or length and a range past the end.
QStringView ForgivingMid(QStringView text, qsizetype start, qsizetype length)
{
    start = qMax<qsizetype>(start, 0);
    length = qMax<qsizetype>(length, 0);
    // Checked before the subtraction below, which is therefore positive; the empty view returned
    // here reads as 0 in LeadingDecimal.
    if (start >= text.size())
        return {};
    return text.mid(start, qMin(length, text.size() - start));
}

// Red comes from the lowest byte: 0x2A2AA5 gives "\red165\green042\blue042", and ParseRtfColour
// turns that back into the same number.
QString FormatColour(ColourValue colour)
{
    return QStringLiteral("\\red%1\\green%2\\blue%3")
        .arg(colour & 0xFF, 3, 10, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFF, 3, 10, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFF, 3, 10, QLatin1Char('0'));
}

QString ReadFontString(const char* key, const char* defaultValue)
{
    return GetProfileString(FontSection, QLatin1String(key), QLatin1String(defaultValue));
}

ColourValue ReadFontColour(const char* key, const char* defaultValue)
{
    return ParseRtfColour(ReadFontString(key, defaultValue));
}

} // namespace

StyleSheet& SharedStyleSheet()
{
    static StyleSheet styleSheet;
    return styleSheet;
}

ColourValue ParseRtfColour(const QString& text)
{
    // In "\red0\green100\blue0" green is 5 and blue is 14, so red is 1 character from 4, green 3
    // characters from 11, and blue the rest from 19.
    const qsizetype green = text.indexOf(QLatin1String("\\green"));
    const qsizetype blue = text.indexOf(QLatin1String("\\blue"));
    // Without "\green" the index is -1 and the length -5, which ForgivingMid makes an empty view,
    // so red then counts as 0 even when it is present.
    const qint64 red = LeadingDecimal(ForgivingMid(text, 4, green - 4));
    const qint64 greenValue = LeadingDecimal(ForgivingMid(text, green + 6, blue - green - 6));
    const qint64 blueValue = LeadingDecimal(ForgivingMid(text, blue + 5, text.size()));
    return ColourValue(red & 0xFF) | ColourValue(greenValue & 0xFF) << 8
           | ColourValue(blueValue & 0xFF) << 16;
}

void LoadStyleSheet()
{
    StyleSheet& sheet = SharedStyleSheet();
    sheet.strong = ReadFontString("strong", "\\red165\\green42\\blue42");
    sheet.footnote = ReadFontString("footnote", "\\red255\\green69\\blue0");
    sheet.fontface = ReadFontString("fontface", "Verdana");
    // The default of 24 half-points is 12 point.
    sheet.size = GetProfileInt(FontSection, QStringLiteral("size"), 24);
    sheet.normal = ReadFontString("normal", "\\red0\\green0\\blue0");
    sheet.verse = ReadFontString("verse", "\\red0\\green0\\blue0");
    sheet.crossref = ReadFontString("crossref", "\\red49\\green79\\blue79");
    // Derived from the string and not from a key of its own, so code that changes verse has to set
    // this again.
    sheet.verseColour = ParseRtfColour(sheet.verse);
    sheet.background = ReadFontColour("background", "\\red255\\green255\\blue255");
    sheet.ActiveVerse = ReadFontColour("ActiveVerse", "\\red0\\green100\\blue0");
    sheet.HighLight = ReadFontColour("HighLight", "\\red235\\green255\\blue255");
    sheet.SearchHighLight = ReadFontColour("SearchHighLight", "\\red0\\green0\\blue255");
}

void BuildDocumentHeader()
{
    // Plain concatenation: the values go in exactly as they stand.
    StyleSheet& sheet = SharedStyleSheet();
    const auto text = [](const char* ascii) { return QLatin1String(ascii); };
    // The first semicolon closes entry 0 of the colour table, the automatic colour, so verse
    // becomes \cf1, and the three fixed colours at the end become \cf6 to \cf8. The last blank
    // ends the \fs control word; without it a body starting with a digit would change the font
    // size.
    sheet.documentHeader = text("{\\rtf1{\\colortbl;  ") + sheet.verse + text("; ") + sheet.normal
                           + text(";  ") + sheet.strong + text("; ") + sheet.footnote + text(";  ")
                           + sheet.crossref
                           + text("; \\red255\\green0\\blue0; \\red0\\green0\\blue255; "
                                  "\\red0\\green0\\blue0;}{\\fonttbl {\\f1 ")
                           + sheet.fontface + text(";} {\\f2 ") + sheet.fontface
                           + text(";}}\\f1\\fs") + QString::number(sheet.size) + u' ';
}

void SaveStyleSheet()
{
    const StyleSheet& sheet = SharedStyleSheet();
    WriteProfileString(FontSection, QStringLiteral("strong"), sheet.strong);
    WriteProfileString(FontSection, QStringLiteral("footnote"), sheet.footnote);
    WriteProfileString(FontSection, QStringLiteral("fontface"), sheet.fontface);
    WriteProfileInt(FontSection, QStringLiteral("size"), sheet.size);
    WriteProfileString(FontSection, QStringLiteral("normal"), sheet.normal);
    WriteProfileString(FontSection, QStringLiteral("verse"), sheet.verse);
    WriteProfileString(FontSection, QStringLiteral("crossref"), sheet.crossref);
    // These four are written from their numbers, so edits to the sheet's colour values are what
    // gets saved, whereas the strings above go back exactly as they were read.
    WriteProfileString(FontSection, QStringLiteral("background"), FormatColour(sheet.background));
    WriteProfileString(FontSection, QStringLiteral("ActiveVerse"), FormatColour(sheet.ActiveVerse));
    WriteProfileString(FontSection, QStringLiteral("HighLight"), FormatColour(sheet.HighLight));
    WriteProfileString(FontSection, QStringLiteral("SearchHighLight"),
                       FormatColour(sheet.SearchHighLight));
}
