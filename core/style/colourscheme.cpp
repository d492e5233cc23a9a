#include "core/style/colourscheme.h"

#include "core/settings/settingkeys.h"

namespace {

// The look the reader has always had on a white page: the colours the
// settings file gives when it names none.
ColourSet MakeLightSet()
{
    namespace Keys = SettingKeys;
    ColourSet set;
    set.verse = Keys::VerseColour.fallback.toString();
    set.normal = Keys::NormalColour.fallback.toString();
    set.strong = Keys::StrongsColour.fallback.toString();
    set.footnote = Keys::FootnoteColour.fallback.toString();
    set.crossref = Keys::CrossReferenceColour.fallback.toString();
    set.wordsOfJesus = QStringLiteral("\\red255\\green0\\blue0");
    set.blue = QStringLiteral("\\red0\\green0\\blue255");
    set.black = QStringLiteral("\\red0\\green0\\blue0");
    set.background = ParseRtfColour(Keys::BackgroundColour.fallback);
    set.activeVerse = ParseRtfColour(Keys::ActiveVerseColour.fallback);
    set.highlight = ParseRtfColour(Keys::HighlightColour.fallback);
    set.searchHighlight = ParseRtfColour(Keys::SearchHighlightColour.fallback);
    // Pale enough for black text, bluer than the active verse's pale cyan.
    set.highlights = {0x82F5FF, 0xB9F0C8, 0xFFD2B9, 0xE1CDFF, 0x91C8FF};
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
    set.activeVerse = 0x82E182;
    set.highlight = 0x483C00;
    set.searchHighlight = 0xFFC896;
    // Dark enough for the pale red of the words of Jesus, the palest text.
    set.highlights = {0x003A42, 0x164014, 0x822D28, 0x461964, 0x00285F};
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
