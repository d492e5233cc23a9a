/*
 * Checks what is copied when a reader copies verses: which verses a selection covers, the plain
 * text and HTML made from them, and how the options for it are stored. The PassageCopy tests read
 * a fixture Bible with two planted verses, John 3:16 and Psalm 3:1, whose markup has the cases
 * that matter; other verses have generated words. CopyPassage takes a span of verse codes, the
 * options and a style sheet, and both of its texts must read the same. The selection and settings
 * tests need no module and stand outside the fixture.
 */
#include "core/chapter/passagecopy.h"

#include "core/chapter/copyoptions.h"
#include "core/scripture/canon.h"
#include "core/settings/settings.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

quint32 Code(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode({book, chapter, verse});
}

const quint32 John316 = Code(43, 3, 16);
const quint32 Psalm31 = Code(19, 3, 1);

// As the real modules store them: Strong's numbers in \cf3, the words of
// Jesus in \cf6, a note in \cf4, a psalm's title at the start of verse 1.
FixtureVerses PlantedVerses()
{
    return {
        {John316, "For \\cf3 <1063>\\cf6  God \\cf3 <2316>\\cf6  so \\i loved\\i0  \\cf3 <25>\\cf6 "
                  ", the world.\\cf2  \\cf4 [world: or, age]\\cf2 "},
        {Psalm31, "A Psalm of David. LORD \\cf3 <3068>\\cf2 , how are they increased!"},
    };
}

// Gives each kind of text checked in the HTML a colour of its own, so that a colour found there
// tells which kind it came from. The red of the words of Jesus is not set here.
StyleSheet PaperStyle()
{
    StyleSheet style;
    style.fontface = QStringLiteral("Verdana");
    // In half-points, so the HTML is expected to say 12pt.
    style.size = 24;
    style.verse = QStringLiteral("\\red0\\green0\\blue128");
    style.normal = QStringLiteral("\\red0\\green0\\blue0");
    style.strong = QStringLiteral("\\red165\\green42\\blue42");
    style.footnote = QStringLiteral("\\red255\\green69\\blue0");
    return style;
}

// The text a reader of the HTML sees, one paragraph a line.
QString VisibleTextOfHtml(QString html)
{
    // The order of these steps matters. Paragraph ends become line breaks before the tags are
    // removed, or the lines would run together. Entities are decoded after that, or a Strong's
    // number such as &lt;1063&gt; would become <1063> and be removed as a tag. The ampersand comes
    // last, so that a text showing "&lt;" itself, written &amp;lt; in HTML, is not decoded twice.
    html.replace(QStringLiteral("</p>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Drops the line break that the last paragraph's end left behind.
    html.chop(1);
    return html;
}

class PassageCopy : public ::testing::Test {
protected:
    // The comma operator writes the module before it is opened, both within the one initializer.
    PassageCopy() : m_kjv((m_modules.WriteBible("KJV", PlantedVerses()), m_modules.OpenBible("KJV")))
    {
    }

    // Must stay declared before m_kjv: members are initialized in this order, and m_kjv's
    // initializer already uses it. They are destroyed in reverse, so this fixture's hold on the
    // open module goes first.
    FixtureModules m_modules;
    std::shared_ptr<const BibleModule> m_kjv;
};

TEST_F(PassageCopy, WritesTheChosenFormatOfTheWordsAsShown)
{
    const QString words1 = FixtureModules::GeneratedWords(Code(43, 3, 35));
    const auto words = [](quint32 code) { return FixtureModules::GeneratedWords(code); };
    const CopyOptions defaults;
    // The first flag puts the reference after the words. The next two are both off here and both
    // on in the set below; between them they govern verse numbers and Strong's numbers. The
    // defaults put the reference first and show verse numbers, but no Strong's numbers.
    const CopyOptions bare{true, false, false};
    const CopyOptions everything{false, true, true};
    struct Case {
        const char* what;
        VerseSpan span;
        CopyOptions options;
        QString expected;
    };
    // Leaving out a Strong's number must also close the gap around it: "For <1063> God" becomes
    // "For God", and "loved <25>, the" becomes "loved, the" with no space before the comma. A
    // verse's number grows with the span: 16 within one chapter, 3:35 across chapters, Mal 4:6
    // across books. A span given backwards comes out in verse order.
    const Case cases[] = {
        {"one verse", {John316, John316}, defaults,
         "John 3:16 (KJV)\n16 For God so loved, the world. [world: or, age]"},
        {"reference after, no numbers", {John316, John316}, bare,
         "For God so loved, the world. [world: or, age]\nJohn 3:16 (KJV)"},
        {"Strong's numbers kept", {John316, John316}, everything,
         "John 3:16 (KJV)\n16 For <1063> God <2316> so loved <25>, the world. [world: or, age]"},
        {"a psalm's title is its first verse's", {Psalm31, Code(19, 3, 2)}, defaults,
         "Psalms 3:1–2 (KJV)\n1 A Psalm of David. LORD, how are they increased!\n2 "
             + words(Code(19, 3, 2))},
        {"over a chapter's end, its last verse too", {Code(43, 3, 35), Code(43, 4, 1)}, defaults,
         "John 3:35–4:1 (KJV)\n3:35 " + words1 + "\n3:36 " + words(Code(43, 3, 36)) + "\n4:1 "
             + words(Code(43, 4, 1))},
        {"over a book's end", {Code(39, 4, 6), Code(40, 1, 1)}, defaults,
         "Malachi 4:6–Matthew 1:1 (KJV)\nMal 4:6 " + words(Code(39, 4, 6)) + "\nMatt 1:1 "
             + words(Code(40, 1, 1))},
        {"ends the wrong way round", {Code(1, 1, 2), Code(1, 1, 1)}, bare,
         words(Code(1, 1, 1)) + u'\n' + words(Code(1, 1, 2)) + "\nGenesis 1:1–2 (KJV)"},
    };
    for (const Case& c : cases) {
        const CopiedPassage copied = CopyPassage(*m_kjv, "KJV", c.span, c.options, PaperStyle());
        EXPECT_EQ(copied.plainText.toStdString(), c.expected.toStdString()) << c.what;
        // With its tags taken away, the HTML must read exactly as the plain text does, line breaks
        // included.
        EXPECT_EQ(VisibleTextOfHtml(copied.html).toStdString(), c.expected.toStdString()) << c.what;
    }
}

TEST_F(PassageCopy, TheHtmlCarriesTheFontAndTheColoursOfEachKindOfText)
{
    const StyleSheet style = PaperStyle();
    const QString without =
        CopyPassage(*m_kjv, "KJV", {John316, John316}, {}, style).html;
    EXPECT_TRUE(without.contains("font-family:'Verdana';font-size:12pt")) << without.toStdString();
    // The number takes the style sheet's verse colour, where blue 128 is 80 in hexadecimal.
    EXPECT_TRUE(without.contains("<span style=\"color:#000080\">16</span>")) << without.toStdString();
    EXPECT_TRUE(without.contains("<span style=\"color:#ff0000;font-style:italic\">loved</span>"))
        << without.toStdString();
    EXPECT_TRUE(without.contains("<span style=\"color:#ff4500\">[world: or, age]</span>"))
        << without.toStdString();
    // This is the Strong's colour, which must not appear while the numbers are left out.
    EXPECT_FALSE(without.contains("#a52a2a")) << without.toStdString();
    const QString with =
        CopyPassage(*m_kjv, "KJV", {John316, John316}, {false, true, true}, style).html;
    // The angle brackets belong to the number itself, so they have to be escaped in the HTML.
    EXPECT_TRUE(with.contains("<span style=\"color:#a52a2a\">&lt;1063&gt;</span>"))
        << with.toStdString();
}

// The reader's highlights colour the HTML's words only when the options ask;
// the plain text is the same either way.
TEST_F(PassageCopy, HighlightsColourTheHtmlWhenAsked)
{
    // "God", the second word behind the label: the Strong's number before it
    // is no word.
    const HighlightsOfChapter highlights = [](qint32 book, qint32 chapter) {
        // Fails the test if highlights are asked for in a chapter other than John 3, the only one
        // the span touches.
        EXPECT_EQ(EncodeVerseCode({book, chapter, 16}), John316);
        return QList<HighlightMark>{{John316, 1, 2, 2}};
    };
    // Begins in the middle of the style attribute, so other properties may stand before the
    // background but none after it.
    const QString yellow = QStringLiteral("background-color:#fff582\">God</span>");
    CopyOptions options;
    const CopiedPassage plain =
        CopyPassage(*m_kjv, "KJV", {John316, John316}, options, PaperStyle(), highlights);
    EXPECT_FALSE(plain.html.contains(QStringLiteral("background-color")))
        << plain.html.toStdString();
    options.highlights = true;
    const CopiedPassage marked =
        CopyPassage(*m_kjv, "KJV", {John316, John316}, options, PaperStyle(), highlights);
    EXPECT_TRUE(marked.html.contains(yellow)) << marked.html.toStdString();
    // One highlighted word gives one background, so no neighbouring run has taken it too.
    EXPECT_EQ(marked.html.count(QStringLiteral("background-color")), 1);
    EXPECT_EQ(marked.plainText, plain.plainText);
}

// Which runs are Strong's numbers is read from the module's colour entries,
// not from the screen's colours, which a user may have made all alike.
TEST_F(PassageCopy, StrongsNumbersAreToldApartWhateverTheirScreenColour)
{
    StyleSheet alike = PaperStyle();
    // All four kinds now share the colour of the normal words, so comparing colours could not pick
    // out <1063> to leave it out.
    alike.strong = alike.verse = alike.footnote = alike.normal;
    const CopiedPassage copied = CopyPassage(*m_kjv, "KJV", {John316, John316}, {}, alike);
    EXPECT_EQ(copied.plainText,
              "John 3:16 (KJV)\n16 For God so loved, the world. [world: or, age]");
}

// One verse's words as Copy gives them; a short module lacks the verse.
TEST_F(PassageCopy, VerseWordsAsCopiedAreTheVersesWordsAloneOrNothingForAVerseTheModuleLacks)
{
    // Neither the reference nor the verse number is included, and Strong's numbers are dropped,
    // but the note in brackets stays.
    EXPECT_EQ(VerseWordsAsCopied(*m_kjv, John316), "For God so loved, the world. [world: or, age]");
    EXPECT_EQ(VerseWordsAsCopied(*m_kjv, Psalm31), "A Psalm of David. LORD, how are they increased!");
    // Three rows hold Genesis 1:1 to 1:3, so the third verse is the last one found. The fourth
    // gives no value at all, which differs from an empty string.
    m_modules.WriteShortBible("SHORT", 3);
    EXPECT_EQ(VerseWordsAsCopied(*m_modules.OpenBible("SHORT"), Code(1, 1, 3)),
              FixtureModules::GeneratedWords(Code(1, 1, 3)));
    EXPECT_EQ(VerseWordsAsCopied(*m_modules.OpenBible("SHORT"), Code(1, 1, 4)), std::nullopt);
}

TEST(VersesOfSelection, TakesEveryVerseTheSelectionTouchesAndNoOther)
{
    QList<ModuleVerse> verses;
    for (qint32 verse = 1; verse <= 12; ++verse) {
        const quint32 code = Code(1, 1, verse);
        verses.append({code, FixtureModules::VerseText(code, FixtureModules::GeneratedWords(code))});
    }
    const ChapterText chapter(
        QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\fs24 "), verses);
    // Returns a copy of the verse. The number must be from 1 to 12, since FindVerse gives null for
    // a verse the chapter does not hold.
    const auto verse = [&chapter](qint32 number) {
        return *chapter.FindVerse(Code(1, 1, number));
    };
    const qint32 end = qint32(chapter.Text().size());
    struct Case {
        qint32 start;
        qint32 end;
        std::optional<VerseSpan> expected;
    };
    // The end of a selection is exclusive: from the start of verse 4 to the start of verse 5 takes
    // verse 4 alone, and an empty selection takes none. One character is enough to take a verse
    // whole, as with the last character of verse 11. An end one past the text is accepted and
    // still gives verse 12 as the last.
    const Case cases[] = {
        {verse(3).labelEnd + 2, verse(3).labelEnd + 6, VerseSpan{Code(1, 1, 3), Code(1, 1, 3)}},
        {verse(2).labelEnd + 4, verse(12).labelEnd + 1, VerseSpan{Code(1, 1, 2), Code(1, 1, 12)}},
        {verse(11).end - 1, end, VerseSpan{Code(1, 1, 11), Code(1, 1, 12)}},
        {0, end + 1, VerseSpan{Code(1, 1, 1), Code(1, 1, 12)}},
        {verse(4).start, verse(5).start, VerseSpan{Code(1, 1, 4), Code(1, 1, 4)}},
        {verse(5).start, verse(5).start, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<VerseSpan> found = VersesOfSelection(chapter, c.start, c.end);
        // Stops here on a mismatch, so the expected span is read below only when there is one.
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.start << "-" << c.end;
        if (found) {
            EXPECT_EQ(found->first, c.expected->first) << c.start << "-" << c.end;
            EXPECT_EQ(found->last, c.expected->last) << c.start << "-" << c.end;
        }
    }
}

TEST(CopyOptionsSettings, AreKeptInTheirOwnSectionAfterTheOthers)
{
    TemporarySettings settings;
    // Settings with nothing stored give the defaults.
    EXPECT_EQ(LoadCopyOptions(settings), CopyOptions{});
    settings.WriteText({u"Font", u"fontface", u""}, "Verdana");
    settings.WriteNumber({u"Misc", u"key", u""}, 43003016);
    // A mix of on and off, so that loading the defaults by mistake would not compare equal.
    const CopyOptions chosen{true, false, true, true};
    SaveCopyOptions(chosen, settings);
    EXPECT_EQ(LoadCopyOptions(settings), chosen);
    // Saving the defaults has to replace the earlier choice, not leave it standing.
    SaveCopyOptions({}, settings);
    EXPECT_EQ(LoadCopyOptions(settings), CopyOptions{});
    QFile file(settings.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // indexOf gives -1 for a missing section, so this also requires that [Copy] is still in the
    // file after the defaults were saved.
    EXPECT_GT(text.indexOf("[Copy]"), text.indexOf("[Misc]")) << text.toStdString();
    EXPECT_GT(text.indexOf("[Misc]"), text.indexOf("[Font]")) << text.toStdString();
}

} // namespace
