/*
 * Tests the style sheet from stored settings to its parsed colours, the RTF document header and
 * the settings written back. The sheet is shared by the process, so each test starts from a fresh
 * one and its own temporary settings. Loading must come before building the header or saving,
 * since both work from the loaded sheet.
 */
#include "appearance/stylesheet.h"

#include "app/profile.h"
#include "support/temporarysettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Compared character for character, so the double spaces inside the colour table count too.
const QString DefaultHeader = QStringLiteral(
    "{\\rtf1{\\colortbl;  \\red0\\green0\\blue0; \\red0\\green0\\blue0;  \\red165\\green42\\blue42; "
    "\\red255\\green69\\blue0;  \\red49\\green79\\blue79; \\red255\\green0\\blue0; "
    "\\red0\\green0\\blue255; \\red0\\green0\\blue0;}{\\fonttbl {\\f1 Verdana;} {\\f2 "
    "Verdana;}}\\f1\\fs24 ");

class StyleSheetTest : public ::testing::Test {
protected:
    void SetUp() override { SharedStyleSheet() = StyleSheet{}; }

    // An unreadable file gives an empty text, in which no key is found, so the order test fails
    // rather than passes.
    QString SettingsText() const
    {
        QFile file(m_settings.Path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TemporarySettings m_settings;
};

TEST_F(StyleSheetTest, NoFontSectionGivesTheDefaultHeaderAndColours)
{
    LoadStyleSheet();
    BuildDocumentHeader();
    const StyleSheet& sheet = SharedStyleSheet();
    EXPECT_EQ(sheet.documentHeader, DefaultHeader);
    EXPECT_EQ(sheet.background, 0xFFFFFFu);
    // Red is the lowest byte and blue the highest: 0x006400 is green 100, and 0xFF0000 below is
    // pure blue.
    EXPECT_EQ(sheet.ActiveVerse, 0x006400u);
    EXPECT_EQ(sheet.HighLight, 0xFFFFEBu);
    EXPECT_EQ(sheet.SearchHighLight, 0xFF0000u);
    EXPECT_EQ(sheet.verseColour, 0u);
}

TEST_F(StyleSheetTest, ParseRtfColour)
{
    struct Case {
        const char* text;
        ColourValue colour;
    };
    // Each component keeps only its low eight bits: 300 becomes 44 and -1 becomes 255. The
    // components are expected in the order red, green, blue; with the order reversed only the 9 of
    // blue survives, as 0x090000.
    const Case cases[] = {
        {"\\red000\\green100\\blue000", 0x006400},
        {"\\red255\\green255\\blue255", 0xFFFFFF},
        {"\\red235\\green255\\blue255", 0xFFFFEB},
        {"", 0},
        {"\\red12", 0x0C0000}, // without "\green" the red digits are read as blue
        {"\\red300\\green0\\blue0", 44},
        {"\\red-1\\green0\\blue0", 255},
        {"\\red1\\green2\\blue3", 0x030201},
        {"\\blue9\\green8\\red7", 0x090000},
        {"junk", 0},
        {"\\red 7\\green x\\blue 99999999999", 7 | (0xFFu << 16)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRtfColour(QString::fromLatin1(c.text)), c.colour) << c.text;
}

// RTF counts font sizes in half points, so the odd size 25 is valid and must not be rounded.
TEST_F(StyleSheetTest, SizeAndFaceGoIntoTheHeaderUnchanged)
{
    WriteProfileInt("Font", "size", 25);
    WriteProfileString("Font", "fontface", "DejaVu Serif");
    LoadStyleSheet();
    BuildDocumentHeader();
    EXPECT_TRUE(SharedStyleSheet().documentHeader.endsWith(
        QStringLiteral("{\\f1 DejaVu Serif;} {\\f2 DejaVu Serif;}}\\f1\\fs25 ")));
}

TEST_F(StyleSheetTest, SaveAfterLoadWritesStringsVerbatimAndColoursInThreeDigits)
{
    // The verse string must come back as written, while HighLight is kept as a number and returns
    // padded: "\red9" becomes "\red009".
    WriteProfileString("Font", "verse", "\\red1\\green2\\blue3");
    // A key stored empty must stay empty and not fall back to a default.
    WriteProfileString("Font", "strong", "");
    WriteProfileString("Font", "HighLight", "\\red9\\green8\\blue7");
    LoadStyleSheet();
    SaveStyleSheet();
    struct Expected {
        const char* key;
        const char* value;
    };
    const Expected expected[] = {
        {"strong", ""},
        {"footnote", "\\red255\\green69\\blue0"},
        {"fontface", "Verdana"},
        {"size", "24"},
        {"normal", "\\red0\\green0\\blue0"},
        {"verse", "\\red1\\green2\\blue3"},
        {"crossref", "\\red49\\green79\\blue79"},
        {"background", "\\red255\\green255\\blue255"},
        {"ActiveVerse", "\\red000\\green100\\blue000"},
        {"HighLight", "\\red009\\green008\\blue007"},
        {"SearchHighLight", "\\red000\\green000\\blue255"},
    };
    // The default "absent" tells a missing key from one that is stored empty, as "strong" is.
    for (const Expected& e : expected)
        EXPECT_EQ(GetProfileString("Font", QString::fromLatin1(e.key), "absent"),
                  QString::fromLatin1(e.value))
            << e.key;
    // The verse setting is kept twice, as its string and as a parsed colour.
    EXPECT_EQ(SharedStyleSheet().verseColour, 0x030201u);
}

TEST_F(StyleSheetTest, SaveWritesTheKeysInTheirOrder)
{
    LoadStyleSheet();
    SaveStyleSheet();
    const QString text = SettingsText();
    // Starting at -1 lets the first key stand at position 0, while a missing key, also -1, still
    // fails the comparison.
    qsizetype previous = -1;
    for (const char* key : {"strong=", "footnote=", "fontface=", "size=", "normal=", "verse=",
                            "crossref=", "background=", "ActiveVerse=", "HighLight=",
                            "SearchHighLight="}) {
        const qsizetype position = text.indexOf(QLatin1String(key));
        EXPECT_GT(position, previous) << key;
        previous = position;
    }
}

// Loading and building again must replace the header, not add to it.
TEST_F(StyleSheetTest, TwoLoadsGiveTheSameHeader)
{
    WriteProfileString("Font", "crossref", "\\red1\\green1\\blue1");
    LoadStyleSheet();
    BuildDocumentHeader();
    const QString first = SharedStyleSheet().documentHeader;
    LoadStyleSheet();
    BuildDocumentHeader();
    EXPECT_EQ(SharedStyleSheet().documentHeader, first);
    // Confirms that the stored colour reached the table, so that two equal default headers cannot
    // pass.
    EXPECT_TRUE(first.contains(QStringLiteral(";  \\red1\\green1\\blue1; ")));
}

} // namespace
