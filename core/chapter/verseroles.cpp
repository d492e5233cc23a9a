/*
 * Links stored verse colours to roles and to the colours shown on screen. Text read under
 * RoleDocumentHeader carries its table entry as its colour value, and ColourEntryOf recovers that
 * number. RoleOfEntry and ColourOfEntry then each interpret it on their own.
 */
#include "core/chapter/verseroles.h"

namespace {

constexpr qint32 TableEntries = 8;

// The three fixed entries after the sheet's five: red, blue, black.
constexpr ColourValue Red = 0x0000FF;
constexpr ColourValue Blue = 0xFF0000;
constexpr ColourValue Black = 0x000000;

} // namespace

const QString& RoleDocumentHeader()
{
    static const QString header = [] {
        QString text = QStringLiteral("{\\rtf1{\\colortbl;");
        // Red is the lowest byte of a colour value, so an entry with red 3, green 0 and blue 0
        // reads back as 3.
        for (qint32 entry = 1; entry <= TableEntries; ++entry)
            text += QStringLiteral("\\red%1\\green0\\blue0;").arg(entry);
        // The closing blank ends the font size; without it, text that starts with a digit would
        // extend the number.
        return text + QStringLiteral("}\\fs24 ");
    }();
    return header;
}

qint32 ColourEntryOf(const CharacterFormat& format)
{
    if (!format.colour || *format.colour > ColourValue(TableEntries))
        return 0;
    return qint32(*format.colour);
}

VerseRole RoleOfEntry(qint32 entry)
{
    switch (entry) {
    case qint32(VerseRole::Label):
    case qint32(VerseRole::StrongsNumber):
    case qint32(VerseRole::Note):
    case qint32(VerseRole::CrossReference):
        return VerseRole(entry);
    default:
        return VerseRole::Text;
    }
}

ColourValue ColourOfEntry(const StyleSheet& style, qint32 entry)
{
    // Entry 2, the verse text, has no case of its own: it takes the default and so style.normal.
    switch (entry) {
    case 1:
        return ParseRtfColour(style.verse);
    case 3:
        return ParseRtfColour(style.strong);
    case 4:
        return ParseRtfColour(style.footnote);
    case 5:
        return ParseRtfColour(style.crossref);
    case 6:
        return Red;
    case 7:
        return Blue;
    case 8:
        return Black;
    default:
        return ParseRtfColour(style.normal);
    }
}
