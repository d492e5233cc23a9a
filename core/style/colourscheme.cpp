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
    set.activeVerse = 0x006400;
    set.highlight = 0xFFFFEB;
    set.searchHighlight = 0xFF0000;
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
