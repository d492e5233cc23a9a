#include "core/style/colourscheme.h"

namespace {

// The look the reader has always had on a white page.
ColourSet MakeLightSet()
{
    ColourSet set;
    set.verse = QStringLiteral("\\red0\\green0\\blue0");
    set.normal = QStringLiteral("\\red0\\green0\\blue0");
    set.strong = QStringLiteral("\\red165\\green42\\blue42");
    set.footnote = QStringLiteral("\\red255\\green69\\blue0");
    set.crossref = QStringLiteral("\\red49\\green79\\blue79");
    set.wordsOfJesus = QStringLiteral("\\red255\\green0\\blue0");
    set.blue = QStringLiteral("\\red0\\green0\\blue255");
    set.black = QStringLiteral("\\red0\\green0\\blue0");
    set.background = 0xFFFFFF;
    set.ActiveVerse = 0x006400;
    set.HighLight = 0xFFFFEB;
    set.SearchHighLight = 0xFF0000;
    return set;
}

// The same hues lightened onto a near-black page, each at least 4.5:1
// against the page and against the active verse's dark teal.
ColourSet MakeDarkSet()
{
    ColourSet set;
    set.verse = QStringLiteral("\\red224\\green224\\blue224");
    set.normal = QStringLiteral("\\red224\\green224\\blue224");
    set.strong = QStringLiteral("\\red240\\green150\\blue130");
    set.footnote = QStringLiteral("\\red255\\green165\\blue90");
    set.crossref = QStringLiteral("\\red150\\green205\\blue205");
    set.wordsOfJesus = QStringLiteral("\\red255\\green125\\blue125");
    set.blue = QStringLiteral("\\red140\\green180\\blue255");
    set.black = QStringLiteral("\\red224\\green224\\blue224");
    set.background = 0x1E1E1E;
    set.ActiveVerse = 0x82E182;
    set.HighLight = 0x483C00;
    set.SearchHighLight = 0xFFC896;
    return set;
}

} // namespace

const ColourSet& ColoursOf(ColourScheme scheme)
{
    static const ColourSet light = MakeLightSet();
    static const ColourSet dark = MakeDarkSet();
    return scheme == ColourScheme::Dark ? dark : light;
}

ColourScheme SchemeForWindowLightness(int lightness)
{
    return lightness < 128 ? ColourScheme::Dark : ColourScheme::Light;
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
           && sheet.ActiveVerse == light.ActiveVerse && sheet.HighLight == light.HighLight
           && sheet.SearchHighLight == light.SearchHighLight;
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
    shown.ActiveVerse = dark.ActiveVerse;
    shown.HighLight = dark.HighLight;
    shown.SearchHighLight = dark.SearchHighLight;
    return shown;
}
