#include "core/style/stylesheet.h"

#include "core/settings/settings.h"
#include "core/scripture/leadinginteger.h"

namespace {

namespace Keys = SettingKeys;

// An empty entry of the colour table is RTF's automatic colour, the
// control's own text colour: a choice, and harmless in the header.
QString ReadColourTableEntry(const Settings& settings, const SettingKey& key)
{
    const QString entry = settings.ReadText(key);
    return entry.isEmpty() || IsRtfColour(entry) ? entry : key.fallback.toString();
}

ColourValue ReadDisplayColour(const Settings& settings, const SettingKey& key)
{
    const QString colour = settings.ReadText(key);
    return IsRtfColour(colour) ? ParseRtfColour(colour) : ParseRtfColour(key.fallback);
}

qint32 DefaultFontSize()
{
    return Keys::FontSize.fallback.toInt();
}

// Read as text, so that a number beyond 32 bits counts as out of range
// rather than as whatever its low 32 bits make.
qint32 ReadFontSize(const Settings& settings)
{
    const QString text = settings.ReadText(Keys::FontSize);
    bool isNumber = false;
    const qint64 size = LeadingInteger(text).toLongLong(&isNumber);
    return isNumber && size >= SmallestFontSize && size <= LargestFontSize ? qint32(size)
                                                                           : DefaultFontSize();
}

// The font table ends a face name at ";", and no escape keeps one in it.
bool IsUsableFontFace(QStringView face)
{
    return !face.contains(u';');
}

QString ReadFontFace(const Settings& settings)
{
    const QString face = settings.ReadText(Keys::FontFace);
    return IsUsableFontFace(face) ? face : Keys::FontFace.fallback.toString();
}

// The font table reads braces and backslashes as RTF, so they go in as the
// control symbols that stand for themselves.
QString FontTableName(const QString& face)
{
    if (!IsUsableFontFace(face))
        return Keys::FontFace.fallback.toString();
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

StyleSheet LoadStyleSheet(const Settings& settings)
{
    StyleSheet sheet;
    sheet.strong = ReadColourTableEntry(settings, Keys::StrongsColour);
    sheet.footnote = ReadColourTableEntry(settings, Keys::FootnoteColour);
    sheet.fontface = ReadFontFace(settings);
    sheet.size = ReadFontSize(settings);
    sheet.normal = ReadColourTableEntry(settings, Keys::NormalColour);
    sheet.verse = ReadColourTableEntry(settings, Keys::VerseColour);
    sheet.crossref = ReadColourTableEntry(settings, Keys::CrossReferenceColour);
    sheet.verseColour = ParseRtfColour(sheet.verse);
    sheet.background = ReadDisplayColour(settings, Keys::BackgroundColour);
    sheet.activeVerse = ReadDisplayColour(settings, Keys::ActiveVerseColour);
    sheet.highlight = ReadDisplayColour(settings, Keys::HighlightColour);
    sheet.searchHighlight = ReadDisplayColour(settings, Keys::SearchHighlightColour);
    sheet.documentHeader = DocumentHeaderOf(sheet);
    return sheet;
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

void SaveStyleSheet(const StyleSheet& sheet, Settings& settings)
{
    settings.WriteText(Keys::StrongsColour, sheet.strong);
    settings.WriteText(Keys::FootnoteColour, sheet.footnote);
    settings.WriteText(Keys::FontFace, sheet.fontface);
    settings.WriteNumber(Keys::FontSize, sheet.size);
    settings.WriteText(Keys::NormalColour, sheet.normal);
    settings.WriteText(Keys::VerseColour, sheet.verse);
    settings.WriteText(Keys::CrossReferenceColour, sheet.crossref);
    settings.WriteText(Keys::BackgroundColour, FormatRtfColour(sheet.background));
    settings.WriteText(Keys::ActiveVerseColour, FormatRtfColour(sheet.activeVerse));
    settings.WriteText(Keys::HighlightColour, FormatRtfColour(sheet.highlight));
    settings.WriteText(Keys::SearchHighlightColour, FormatRtfColour(sheet.searchHighlight));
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
