#include "core/style/stylesheet.h"

#include "core/settings/profile.h"
#include "core/scripture/leadinginteger.h"

namespace {

const QString FontSection = QStringLiteral("Font");
const QLatin1String DefaultFontFace("Verdana");
constexpr qint32 DefaultFontSize = 24;

// An empty entry of the colour table is RTF's automatic colour, the
// control's own text colour: a choice, and harmless in the header.
QString ReadColourTableEntry(const char* key, const QString& defaultValue)
{
    const QString entry = GetProfileString(FontSection, QLatin1String(key), defaultValue);
    return entry.isEmpty() || IsRtfColour(entry) ? entry : defaultValue;
}

ColourValue ReadDisplayColour(const char* key, ColourValue defaultValue)
{
    const QString colour =
        GetProfileString(FontSection, QLatin1String(key), FormatRtfColour(defaultValue));
    return IsRtfColour(colour) ? ParseRtfColour(colour) : defaultValue;
}

// Read as text, so that a number beyond 32 bits counts as out of range
// rather than as whatever its low 32 bits make.
qint32 ReadFontSize()
{
    const QString text =
        GetProfileString(FontSection, QStringLiteral("size"), QString::number(DefaultFontSize));
    bool isNumber = false;
    const qint64 size = LeadingInteger(text).toLongLong(&isNumber);
    return isNumber && size >= SmallestFontSize && size <= LargestFontSize ? qint32(size)
                                                                           : DefaultFontSize;
}

// The font table ends a face name at ";", and no escape keeps one in it.
bool IsUsableFontFace(QStringView face)
{
    return !face.contains(u';');
}

QString ReadFontFace()
{
    const QString face = GetProfileString(FontSection, QStringLiteral("fontface"), DefaultFontFace);
    return IsUsableFontFace(face) ? face : QString(DefaultFontFace);
}

// The font table reads braces and backslashes as RTF, so they go in as the
// control symbols that stand for themselves.
QString FontTableName(const QString& face)
{
    if (!IsUsableFontFace(face))
        return DefaultFontFace;
    QString escaped;
    escaped.reserve(face.size());
    for (const QChar c : face) {
        if (c == u'\\' || c == u'{' || c == u'}')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

} // namespace

StyleSheet& SharedStyleSheet()
{
    static StyleSheet styleSheet;
    return styleSheet;
}

void LoadStyleSheet()
{
    StyleSheet& sheet = SharedStyleSheet();
    const ColourSet& defaults = ColoursOf(ColourScheme::Light);
    sheet.strong = ReadColourTableEntry("strong", defaults.strong);
    sheet.footnote = ReadColourTableEntry("footnote", defaults.footnote);
    sheet.fontface = ReadFontFace();
    sheet.size = ReadFontSize();
    sheet.normal = ReadColourTableEntry("normal", defaults.normal);
    sheet.verse = ReadColourTableEntry("verse", defaults.verse);
    sheet.crossref = ReadColourTableEntry("crossref", defaults.crossref);
    sheet.verseColour = ParseRtfColour(sheet.verse);
    sheet.background = ReadDisplayColour("background", defaults.background);
    sheet.activeVerse = ReadDisplayColour("ActiveVerse", defaults.activeVerse);
    sheet.highlight = ReadDisplayColour("HighLight", defaults.highlight);
    sheet.searchHighlight = ReadDisplayColour("SearchHighLight", defaults.searchHighlight);
}

void BuildDocumentHeader()
{
    StyleSheet& sheet = SharedStyleSheet();
    sheet.documentHeader = DocumentHeaderOf(sheet);
}

QString DocumentHeaderOf(const StyleSheet& sheet)
{
    // The colours and the size go in as they stand: LoadStyleSheet let only
    // the checked shapes in. The face may come from the font dialog as well.
    const ColourSet& fixed = ColoursOf(sheet.scheme);
    const auto text = [](const char* ascii) { return QLatin1String(ascii); };
    return text("{\\rtf1{\\colortbl;  ") + sheet.verse + text("; ") + sheet.normal + text(";  ")
           + sheet.strong + text("; ") + sheet.footnote + text(";  ") + sheet.crossref + text("; ")
           + fixed.wordsOfJesus + text("; ") + fixed.blue + text("; ") + fixed.black
           + text(";}{\\fonttbl {\\f1 ") + FontTableName(sheet.fontface) + text(";} {\\f2 ")
           + FontTableName(sheet.fontface) + text(";}}\\f1\\fs") + QString::number(sheet.size)
           + u' ';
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
    WriteProfileString(FontSection, QStringLiteral("background"), FormatRtfColour(sheet.background));
    WriteProfileString(FontSection, QStringLiteral("ActiveVerse"), FormatRtfColour(sheet.activeVerse));
    WriteProfileString(FontSection, QStringLiteral("HighLight"), FormatRtfColour(sheet.highlight));
    WriteProfileString(FontSection, QStringLiteral("SearchHighLight"),
                       FormatRtfColour(sheet.searchHighlight));
}

bool HasDefaultColours(const StyleSheet& sheet)
{
    const ColourSet& light = ColoursOf(ColourScheme::Light);
    // A table entry is compared by its colour: "\red0" and "\red000" are one.
    const auto same = [](const QString& entry, const QString& standard) {
        return IsRtfColour(entry) && ParseRtfColour(entry) == ParseRtfColour(standard);
    };
    return same(sheet.verse, light.verse) && same(sheet.normal, light.normal)
           && same(sheet.strong, light.strong) && same(sheet.footnote, light.footnote)
           && same(sheet.crossref, light.crossref) && sheet.background == light.background
           && sheet.activeVerse == light.activeVerse && sheet.highlight == light.highlight
           && sheet.searchHighlight == light.searchHighlight;
}

StyleSheet InColourScheme(const StyleSheet& saved, ColourScheme scheme)
{
    StyleSheet shown = saved;
    if (scheme == ColourScheme::Light || !HasDefaultColours(saved))
        return shown;
    const ColourSet& dark = ColoursOf(ColourScheme::Dark);
    shown.scheme = ColourScheme::Dark;
    shown.verse = dark.verse;
    shown.normal = dark.normal;
    shown.strong = dark.strong;
    shown.footnote = dark.footnote;
    shown.crossref = dark.crossref;
    shown.verseColour = ParseRtfColour(dark.verse);
    shown.background = dark.background;
    shown.activeVerse = dark.activeVerse;
    shown.highlight = dark.highlight;
    shown.searchHighlight = dark.searchHighlight;
    return shown;
}
