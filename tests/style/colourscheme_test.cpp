#include "core/style/colourscheme.h"

#include "core/settings/settings.h"
#include "core/style/contrast.h"
#include "core/style/stylesheet.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace {

struct Foreground {
    const char* name;
    ColourValue colour;
};

// Every colour text is drawn in, with the name the contrast table uses.
std::vector<Foreground> ForegroundsOf(const ColourSet& set)
{
    return {
        {"verse label", ParseRtfColour(set.verse)},
        {"text", ParseRtfColour(set.normal)},
        {"Strong's number", ParseRtfColour(set.strong)},
        {"note", ParseRtfColour(set.footnote)},
        {"cross reference", ParseRtfColour(set.crossref)},
        {"words of Jesus", ParseRtfColour(set.wordsOfJesus)},
        {"blue", ParseRtfColour(set.blue)},
        {"black", ParseRtfColour(set.black)},
        {"active verse label", set.activeVerse},
        {"search hit", set.searchHighlight},
    };
}

// The pairs of the light set, which has always been the reader's look, that
// fall short of 4.5:1. The light set stays as it is; the dark set has none.
const std::set<std::string> ShortLightPairs = {
    "note on page",
    "note on active verse",
    "words of Jesus on page",
    "words of Jesus on active verse",
};

TEST(Contrast, RatiosOfKnownPairs)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x000000), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x123456, 0x123456), 1.0);
    // Pure red on white, with luminance 0.2126.
    EXPECT_NEAR(ContrastRatio(0x0000FF, 0xFFFFFF), 1.05 / 0.2626, 1e-9);
    // Channels are weighed apart: green counts ten times what blue does.
    EXPECT_GT(ContrastRatio(0x00FF00, 0x000000), ContrastRatio(0xFF0000, 0x000000));
}

TEST(Contrast, EveryTextColourOnThePageAndTheActiveVerseInBothSets)
{
    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark}) {
        const ColourSet& set = ColoursOf(scheme);
        const bool light = scheme == ColourScheme::Light;
        for (const Foreground& text : ForegroundsOf(set)) {
            for (const auto& [ground, colour] :
                 {std::pair{"page", set.background}, std::pair{"active verse", set.highlight}}) {
                const std::string pair = std::string(text.name) + " on " + ground;
                const double ratio = ContrastRatio(text.colour, colour);
                const bool known = light && ShortLightPairs.contains(pair);
                // A pair known to fall short is still checked, so the list
                // does not outlive a change of the light set.
                if (known)
                    EXPECT_LT(ratio, ReadableContrast) << pair;
                else
                    EXPECT_GE(ratio, ReadableContrast) << (light ? "light: " : "dark: ") << pair;
            }
        }
    }
}

// The largest difference of one component: how far apart two backgrounds
// look side by side, whatever their lightness.
int ComponentDistance(ColourValue one, ColourValue other)
{
    int largest = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF);
        largest = std::max(largest, std::abs(difference));
    }
    return largest;
}

// A highlight keeps every text as readable as the page does: in the light
// set the colours already short on the page stay short, every other pair
// passes.
TEST(Contrast, EveryTextColourOnEveryHighlightInBothSets)
{
    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark}) {
        const ColourSet& set = ColoursOf(scheme);
        const bool light = scheme == ColourScheme::Light;
        for (size_t index = 0; index < set.highlights.size(); ++index) {
            for (const Foreground& text : ForegroundsOf(set)) {
                const std::string onPage = std::string(text.name) + " on page";
                if (light && ShortLightPairs.contains(onPage))
                    continue;
                EXPECT_GE(ContrastRatio(text.colour, set.highlights[index]), ReadableContrast)
                    << (light ? "light: " : "dark: ") << text.name << " on highlight "
                    << index + 1;
            }
        }
    }
}

// Told apart from the active verse's background and from one another at a
// glance, in both sets.
TEST(Contrast, HighlightsDifferFromTheActiveVerseAndEachOther)
{
    constexpr int FromActiveVerse = 40;
    constexpr int FromEachOther = 24;
    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark}) {
        const ColourSet& set = ColoursOf(scheme);
        for (size_t index = 0; index < set.highlights.size(); ++index) {
            const ColourValue colour = set.highlights[index];
            EXPECT_GE(ComponentDistance(colour, set.highlight), FromActiveVerse) << index + 1;
            for (size_t other = index + 1; other < set.highlights.size(); ++other) {
                EXPECT_GE(ComponentDistance(colour, set.highlights[other]), FromEachOther)
                    << index + 1 << " and " << other + 1;
            }
        }
    }
}

TEST(ColourScheme, ADesktopIsDarkWhenItsWindowsAreDarkerThanMiddleGrey)
{
    const std::pair<int, ColourScheme> cases[] = {
        {0, ColourScheme::Dark},    {53, ColourScheme::Dark},   {127, ColourScheme::Dark},
        {128, ColourScheme::Light}, {239, ColourScheme::Light}, {255, ColourScheme::Light},
    };
    for (const auto& [lightness, scheme] : cases)
        EXPECT_EQ(SchemeForWindowLightness(lightness), scheme) << lightness;
}

class SchemeChoice : public ::testing::Test {
protected:
    TemporarySettings m_settings;
};

TEST_F(SchemeChoice, TheDefaultColoursTurnDarkOnADarkDesktopAndStayOnALightOne)
{
    const StyleSheet saved = LoadStyleSheet(m_settings);
    const ColourSet& dark = ColoursOf(ColourScheme::Dark);
    EXPECT_EQ(InColourScheme(saved, ColourScheme::Light), saved);

    const StyleSheet shown = InColourScheme(saved, ColourScheme::Dark);
    EXPECT_EQ(shown.scheme, ColourScheme::Dark);
    EXPECT_EQ(shown.background, dark.background);
    EXPECT_EQ(shown.highlight, dark.highlight);
    EXPECT_EQ(shown.activeVerse, dark.activeVerse);
    EXPECT_EQ(shown.searchHighlight, dark.searchHighlight);
    EXPECT_EQ(shown.verseColour, ParseRtfColour(dark.verse));
    EXPECT_EQ(shown.size, saved.size);
    EXPECT_EQ(shown.fontface, saved.fontface);
    // The header's table, in its order, holds the dark set alone.
    const QString header = DocumentHeaderOf(shown);
    const QString table = QStringLiteral("{\\rtf1{\\colortbl;  %1; %2;  %3; %4;  %5; %6; %7; %8;}")
                              .arg(dark.verse, dark.normal, dark.strong, dark.footnote,
                                   dark.crossref, dark.wordsOfJesus, dark.blue, dark.black);
    EXPECT_TRUE(header.startsWith(table))
        << qPrintable(header);
    // A default saved in the three-digit form is still the default.
    m_settings.WriteText({u"Font", u"verse", {}}, QStringLiteral("\\red000\\green000\\blue000"));
    EXPECT_EQ(InColourScheme(LoadStyleSheet(m_settings), ColourScheme::Dark).verse, dark.verse);
}

TEST_F(SchemeChoice, EditedColoursAreKeptWholeOnADarkDesktop)
{
    const std::pair<const char*, const char*> edits[] = {
        {"HighLight", "\\red255\\green255\\blue0"},
        {"background", "\\red250\\green240\\blue230"},
        {"verse", "\\red0\\green0\\blue128"},
        {"strong", ""},
    };
    for (const auto& [key, value] : edits) {
        TemporarySettings settings;
        const QString name = QString::fromLatin1(key);
        settings.WriteText({u"Font", name, {}}, QString::fromLatin1(value));
        const StyleSheet saved = LoadStyleSheet(settings);
        const StyleSheet shown = InColourScheme(saved, ColourScheme::Dark);
        EXPECT_EQ(shown, saved) << key;
        EXPECT_EQ(DocumentHeaderOf(shown), saved.documentHeader) << key;
    }
}

} // namespace
