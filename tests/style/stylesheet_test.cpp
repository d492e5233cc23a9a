/*
 * Loads style sheets from temporary settings, saves them back and checks both ends: the RTF header
 * and colour values in memory, and the text stored under section "Font". Settings of the wrong
 * shape or range have to give the default in both places. Some tests also put the header in front
 * of a small chapter and read it with ReadRtf, which shows that a stored value can neither break
 * the RTF groups nor shift the colour table.
 */
#include "core/style/stylesheet.h"

#include "core/settings/settings.h"
#include "core/text/rtfreader.h"
#include "support/temporarysettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The header for settings without a "Font" section. Its colour entries are numbered from 1 in the
// order verse, normal, strong, footnote, crossref, words of Jesus, blue, black, so \cf3 is the
// Strong's colour. The comparison is exact, uneven spaces included. The outer group stays open,
// because the chapter text follows it, and \fs24 counts half-points, that is 12 pt.
const QString DefaultHeader = QStringLiteral(
    "{\\rtf1{\\colortbl;  \\red0\\green0\\blue0; \\red0\\green0\\blue0;  \\red165\\green42\\blue42; "
    "\\red255\\green69\\blue0;  \\red49\\green79\\blue79; \\red255\\green0\\blue0; "
    "\\red0\\green0\\blue255; \\red0\\green0\\blue0;}{\\fonttbl {\\f1 Verdana;} {\\f2 "
    "Verdana;}}\\f1\\fs24 ");

class StyleSheetTest : public ::testing::Test {
protected:
    QString SettingsText() const
    {
        // Read from disk, not through the settings object, because the order of the keys shows
        // only in the file. A file that cannot be opened gives an empty text, in which no key is
        // found.
        QFile file(m_settings.Path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Loads the settings and expects every colour and the header as without them.
    StyleSheet ExpectTheDefaultsAfterLoading()
    {
        const StyleSheet sheet = LoadStyleSheet(m_settings);
        EXPECT_EQ(sheet.documentHeader, DefaultHeader);
        // Colour values hold blue in the high byte and red in the low one: 0xFFFFEB is red 235,
        // green 255, blue 255, and the search colour 0xFF0000 is pure blue.
        EXPECT_EQ(sheet.background, 0xFFFFFFu);
        EXPECT_EQ(sheet.activeVerse, 0x006400u);
        EXPECT_EQ(sheet.highlight, 0xFFFFEBu);
        EXPECT_EQ(sheet.searchHighlight, 0xFF0000u);
        return sheet;
    }

    // Keys of section "Font" as the file spells them, so that the table of
    // keys is held to it.
    void Write(const char* key, const QString& value)
    {
        const QString name = QString::fromLatin1(key);
        m_settings.WriteText({u"Font", name, {}}, value);
    }
    [[nodiscard]] QString Saved(const char* key) const
    {
        const QString name = QString::fromLatin1(key);
        // The fallback "absent" tells a missing key from one that is saved as an empty string.
        return m_settings.ReadText({u"Font", name, u"absent"});
    }

    TemporarySettings m_settings;
};

// The document a chapter makes of the header: a label, words and a Strong's
// number, as the modules store them.
RichDocument ChapterWithHeader(const QString& header)
{
    // The last brace closes the group that the header opened. The colour changes around <7225>
    // make it a run of its own, which RunOf can find by its exact text.
    return ReadRtf(header + QStringLiteral("\\cf1 Gen 1:1\\cf2  In \\cf3 <7225>\\cf2  God}"));
}

// The first run whose text is `text`; nullptr when none is.
const TextRun* RunOf(const RichDocument& document, const QString& text)
{
    // The result points into the document, so the caller has to keep the document alive while
    // using it.
    for (const RichParagraph& paragraph : document.paragraphs)
        for (const TextRun& run : paragraph.runs)
            if (run.text == text)
                return &run;
    return nullptr;
}

TEST_F(StyleSheetTest, NoFontSectionGivesTheDefaultHeaderAndColours)
{
    EXPECT_EQ(ExpectTheDefaultsAfterLoading().verseColour, 0u);
}

TEST_F(StyleSheetTest, ParseRtfColour)
{
    struct Case {
        const char* text;
        ColourValue colour;
    };
    // The parser takes odd input and keeps the low eight bits of a component: 300 becomes 44 and
    // -1 becomes 255. Components are looked for in the order red, green, blue, so in the reversed
    // "\blue9\green8\red7" only the blue is found. Refusing such text is the task of IsRtfColour.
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

TEST_F(StyleSheetTest, SizeAndFaceGoIntoTheHeaderUnchanged)
{
    // An odd number of half-points, 12.5 pt, which must not be rounded to whole points.
    Write("size", "25");
    Write("fontface", "DejaVu Serif");
    EXPECT_TRUE(LoadStyleSheet(m_settings).documentHeader.endsWith(
        QStringLiteral("{\\f1 DejaVu Serif;} {\\f2 DejaVu Serif;}}\\f1\\fs25 ")));
}

TEST_F(StyleSheetTest, SaveAfterLoadWritesStringsVerbatimAndColoursInThreeDigits)
{
    Write("verse", "\\red1\\green2\\blue3");
    // Empty but present: this key is saved as an empty string again, not as its default.
    Write("strong", "");
    Write("HighLight", "\\red9\\green8\\blue7");
    const StyleSheet sheet = LoadStyleSheet(m_settings);
    SaveStyleSheet(sheet, m_settings);
    struct Expected {
        const char* key;
        const char* value;
    };
    // The colours the sheet keeps as text (strong, footnote, normal, verse, crossref) come back
    // with the digits they had. The four it keeps as numbers are written anew and padded, so \red9
    // under "HighLight" becomes \red009.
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
    for (const Expected& e : expected)
        EXPECT_EQ(Saved(e.key), QString::fromLatin1(e.value)) << e.key;
    EXPECT_EQ(sheet.verseColour, 0x030201u);
}

TEST_F(StyleSheetTest, SaveWritesTheKeysInTheirOrder)
{
    SaveStyleSheet(LoadStyleSheet(m_settings), m_settings);
    const QString text = SettingsText();
    // Below every valid position, so a key at the very start passes, while a missing key, found at
    // -1, fails.
    qsizetype previous = -1;
    for (const char* key : {"strong=", "footnote=", "fontface=", "size=", "normal=", "verse=",
                            "crossref=", "background=", "ActiveVerse=", "HighLight=",
                            "SearchHighLight="}) {
        // The search minds case, so "verse=" does not match inside "ActiveVerse=". "HighLight="
        // does occur inside "SearchHighLight=", but the first hit is the right one as long as
        // HighLight is written first; in the other order the next comparison fails.
        const qsizetype position = text.indexOf(QLatin1String(key));
        EXPECT_GT(position, previous) << key;
        previous = position;
    }
}

TEST_F(StyleSheetTest, TwoLoadsGiveTheSameHeader)
{
    Write("crossref", "\\red1\\green1\\blue1");
    const QString first = LoadStyleSheet(m_settings).documentHeader;
    EXPECT_EQ(LoadStyleSheet(m_settings).documentHeader, first);
    EXPECT_TRUE(first.contains(QStringLiteral(";  \\red1\\green1\\blue1; ")));
}

TEST_F(StyleSheetTest, ColourSettingsOfAnotherShapeTakeTheirDefaultsOnScreenAndInTheFile)
{
    struct Case {
        const char* key;
        const char* junk;
        const char* saved; // the default, as a save writes it
    };
    const Case cases[] = {
        {"normal", "}}}{{{\\cf999", "\\red0\\green0\\blue0"},
        // a second entry would move every later colour one place on
        {"strong", "\\red1\\green1\\blue1;\\red2\\green2\\blue2", "\\red165\\green42\\blue42"},
        {"verse", "\\red256\\green0\\blue0", "\\red0\\green0\\blue0"},
        {"footnote", "\\RED255\\green69\\blue0", "\\red255\\green69\\blue0"},
        {"crossref", "\\red1\\green2", "\\red49\\green79\\blue79"},
        {"background", "junk", "\\red255\\green255\\blue255"},
        {"ActiveVerse", "\\red-1\\green0\\blue0", "\\red000\\green100\\blue000"},
        {"HighLight", "\\red 235\\green 255\\blue 255", "\\red235\\green255\\blue255"},
        {"SearchHighLight", "", "\\red000\\green000\\blue255"},
    };
    for (const Case& c : cases)
        Write(c.key, QString::fromLatin1(c.junk));
    // The junk values are all in place for this one load, so each must fall back without
    // disturbing the others.
    const StyleSheet sheet = ExpectTheDefaultsAfterLoading();

    const RichDocument chapter = ChapterWithHeader(sheet.documentHeader);
    // Braces let through from "normal" would close groups early and change this text.
    EXPECT_EQ(PlainText(chapter), QStringLiteral("Gen 1:1 In <7225> God"));
    const TextRun* strong = RunOf(chapter, QStringLiteral("<7225>"));
    // Ends the test on nullptr, as the next line reads through the pointer.
    ASSERT_TRUE(strong);
    // Red 165, green 42, blue 42: \cf3 still reaches the default Strong's colour in the third
    // entry.
    EXPECT_EQ(strong->format.colour, std::optional<ColourValue>(0x2A2AA5));

    SaveStyleSheet(sheet, m_settings);
    for (const Case& c : cases)
        EXPECT_EQ(Saved(c.key), QString::fromLatin1(c.saved)) << c.key;
}

// The whole string has to match: lower-case names in the order red, green, blue, each with one to
// three digits and a value up to 255, and nothing before, between or after them. Leading zeros are
// fine within the three digits.
TEST_F(StyleSheetTest, TheColourShapeThatIsAccepted)
{
    const char* accepted[] = {
        "\\red0\\green0\\blue0",
        "\\red000\\green100\\blue000", // as a save writes it
        "\\red255\\green255\\blue255",
        "\\red7\\green08\\blue009",
    };
    for (const char* text : accepted)
        EXPECT_TRUE(IsRtfColour(QString::fromLatin1(text))) << text;
    const char* refused[] = {
        "",
        "\\red256\\green0\\blue0",
        "\\red0255\\green0\\blue0", // four digits, even with the value in range
        "\\red+1\\green0\\blue0",
        "\\red-1\\green0\\blue0",
        "\\red 1\\green0\\blue0",
        "\\red\\green0\\blue0",
        "\\red1\\green2\\blue3;",
        " \\red1\\green2\\blue3",
        "\\red1\\green2\\blue3}",
        "\\red1\\green2\\blue3\\red4",
        "\\blue1\\green2\\red3",
        "\\Red1\\green2\\blue3",
        "\\red99999999999\\green0\\blue0",
    };
    for (const char* text : refused)
        EXPECT_FALSE(IsRtfColour(QString::fromLatin1(text))) << text;
    // Digits of other scripts are no decimal digits of RTF.
    EXPECT_FALSE(IsRtfColour(QStringLiteral("\\red\u0661\\green0\\blue0")));
}

TEST_F(StyleSheetTest, SizesOutOfRangeTakeTheDefaultOnScreenAndInTheFile)
{
    struct Case {
        const char* text;
        qint32 size;
    };
    // The range is 2 to 400 half-points. A size outside it is not moved to the nearer limit but
    // replaced by 24, so 401 gives 24, not 400.
    const Case cases[] = {
        {"99999999999", 24}, {"4294967336", 24}, // 40 once cut to 32 bits
        {"-24", 24},         {"0", 24},          {"1", 24}, {"2", 2},     {"400", 400},
        {"401", 24},         {"", 24},           {"x", 24}, {"30pt", 30}, // digits up to the first
                                                                          // other character, as
                                                                          // integers are read
    };
    for (const Case& c : cases) {
        Write("size", QString::fromLatin1(c.text));
        const StyleSheet sheet = LoadStyleSheet(m_settings);
        EXPECT_EQ(sheet.size, c.size) << c.text;
        EXPECT_TRUE(sheet.documentHeader.endsWith(QStringLiteral("\\fs%1 ").arg(c.size)))
            << c.text;
        SaveStyleSheet(sheet, m_settings);
        // The file gets the size in use, not the text it came from: "30pt" is saved as "30" and
        // "401" as "24".
        EXPECT_EQ(Saved("size"), QString::number(c.size)) << c.text;
    }
}

TEST_F(StyleSheetTest, AFontFaceStaysInItsPlaceInTheHeader)
{
    struct Case {
        const char* stored;
        const char* inHeader;
        const char* shown; // the face the document is shown in
        const char* saved;
    };
    // The first face is escaped for the header only: the reader turns A\{B\}C\\D back into
    // A{B}C\D, and the settings keep the plain form. The second is refused as a whole and replaced
    // by the default, in the header and in the file.
    const Case cases[] = {
        {"A{B}C\\D", "A\\{B\\}C\\\\D", "A{B}C\\D", "A{B}C\\D"},
        // The font table ends a name at ";", so no face can carry one.
        {"Evil;}}{\\cf999 x", "Verdana", "Verdana", "Verdana"},
    };
    for (const Case& c : cases) {
        Write("fontface", QString::fromLatin1(c.stored));
        const StyleSheet sheet = LoadStyleSheet(m_settings);
        const QString inHeader = QString::fromLatin1(c.inHeader);
        EXPECT_TRUE(sheet.documentHeader.endsWith(
            QStringLiteral("{\\f1 %1;} {\\f2 %1;}}\\f1\\fs24 ").arg(inHeader)))
            << c.stored;
        const RichDocument chapter = ChapterWithHeader(sheet.documentHeader);
        // A brace left unescaped in the face would end the font table early and change the text
        // that is read.
        EXPECT_EQ(PlainText(chapter), QStringLiteral("Gen 1:1 In <7225> God")) << c.stored;
        const TextRun* strong = RunOf(chapter, QStringLiteral("<7225>"));
        ASSERT_TRUE(strong) << c.stored;
        EXPECT_EQ(strong->format.fontFace, QString::fromLatin1(c.shown)) << c.stored;
        SaveStyleSheet(sheet, m_settings);
        EXPECT_EQ(Saved("fontface"), QString::fromLatin1(c.saved)) << c.stored;
    }
}

} // namespace
