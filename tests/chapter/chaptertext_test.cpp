/*
 * Checks how a chapter joined from stored verses maps text positions back to verses, and how a
 * format is laid over part of it. The position tests build a ChapterText from Genesis 1:1-12, some
 * with a changed header or damaged verses, and compare start, labelEnd and end with what the plain
 * text holds. Positions count the characters of that text, one for each paragraph mark. The format
 * test takes two short verses instead, so that its ranges can be counted by hand.
 */
#include "core/chapter/chaptertext.h"

#include "formatdescription.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

namespace {

// The empty entry before the first semicolon counts as 0, so \cf1 gives the labels blue and \cf2
// gives the words black.
const QString Header =
    QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\\fs24 ");

quint32 Genesis1(qint32 verse)
{
    return EncodeVerseCode({1, 1, verse});
}

// Genesis 1:1-12 as fixture modules store them: "\cf1 <label>\cf2 <words>".
QList<ModuleVerse> TwelveVerses()
{
    QList<ModuleVerse> verses;
    for (qint32 verse = 1; verse <= 12; ++verse) {
        const quint32 code = Genesis1(verse);
        verses.append(
            {code, FixtureModules::VerseText(code, FixtureModules::GeneratedWords(code))});
    }
    return verses;
}

// Gives the position of the first match, or -1 when the text is not there.
qint32 Find(const ChapterText& chapter, const QString& text)
{
    return qint32(chapter.Text().indexOf(text));
}

TEST(ChapterText, EachVerseKnowsWhereItAndItsLabelLie)
{
    const ChapterText chapter(Header, TwelveVerses());
    ASSERT_EQ(chapter.Verses().size(), 12);
    const QString& text = chapter.Text();
    for (qsizetype i = 0; i < chapter.Verses().size(); ++i) {
        const ChapterVerse& verse = chapter.Verses().at(i);
        const QString label = ReferenceLabel(DecodeVerseCode(verse.code));
        EXPECT_EQ(verse.code, Genesis1(qint32(i) + 1));
        // labelEnd lies just past the label's last character, so the difference is the label's
        // length.
        EXPECT_EQ(text.mid(verse.start, verse.labelEnd - verse.start), label);
        EXPECT_TRUE(verse.start == 0 || text.at(verse.start - 1) == u'\n') << label.toStdString();
        // Each verse ends at the paragraph mark before the next one; the last
        // runs to the end of the text, its own mark included.
        const qint32 nextStart = i + 1 < chapter.Verses().size() ? chapter.Verses().at(i + 1).start
                                                                 : qint32(text.size()) + 1;
        EXPECT_EQ(verse.end, nextStart - 1) << label.toStdString();
    }
    EXPECT_TRUE(text.endsWith(u'\n'));
}

// "Gen 1:1" is also the start of "Gen 1:10": a search from the start would
// find verse 1's label there, a position cannot.
TEST(ChapterText, AVerseIsFoundByPositionNotByItsLabel)
{
    const ChapterText chapter(Header, TwelveVerses());
    const qint32 label10 = Find(chapter, ReferenceLabel(DecodeVerseCode(Genesis1(10))));
    const qint32 words10 = Find(chapter, FixtureModules::GeneratedWords(Genesis1(10)));
    const struct {
        qint32 position;
        quint32 code;
    } cases[] = {
        {0, Genesis1(1)},
        {label10, Genesis1(10)},
        {label10 - 1, Genesis1(9)}, // the paragraph mark before the label
        {words10 + 3, Genesis1(10)},
        {qint32(chapter.Text().size()), Genesis1(12)},
    };
    for (const auto& c : cases) {
        const ChapterVerse* verse = chapter.VerseAt(c.position);
        ASSERT_NE(verse, nullptr) << c.position;
        EXPECT_EQ(verse->code, c.code) << c.position;
    }
    // The position just past the last character still belongs to verse 12, as the last case shows;
    // one further belongs to no verse.
    EXPECT_EQ(chapter.VerseAt(qint32(chapter.Text().size()) + 1), nullptr);
    EXPECT_EQ(chapter.VerseAt(-1), nullptr);
    EXPECT_EQ(chapter.FindVerse(Genesis1(10))->start, label10);
    EXPECT_EQ(chapter.FindVerse(Genesis1(13)), nullptr);
}

TEST(ChapterText, TextBeforeTheFirstVerseBelongsToNone)
{
    const ChapterText chapter(Header + QStringLiteral("Title\\par "), TwelveVerses());
    // The five letters of the title and its paragraph mark take positions 0 to 5.
    EXPECT_EQ(chapter.Verses().first().start, 6);
    EXPECT_EQ(chapter.VerseAt(2), nullptr);
    EXPECT_EQ(chapter.VerseAt(6)->code, Genesis1(1));
}

// A verse whose label is damaged or missing still owns its text, and one that
// quotes another verse's label does not take that verse's place.
TEST(ChapterText, ADamagedOrMissingLabelIsNoLabel)
{
    QList<ModuleVerse> verses = TwelveVerses();
    // Index 2 is verse 3. It quotes verse 5's label ahead of verse 5 itself, so a search through
    // the text would stop here first.
    verses[2].text = QStringLiteral("\\cf2 no label, but see Gen 1:5");
    // The label breaks off before its verse number, so it does not match the one verse 6 should
    // have.
    verses[5].text = QStringLiteral("\\cf1 Gen 1:\\cf2 six");
    const ChapterText chapter(Header, verses);
    const ChapterVerse& third = chapter.Verses().at(2);
    const ChapterVerse& sixth = chapter.Verses().at(5);
    EXPECT_FALSE(third.HasLabel());
    EXPECT_FALSE(sixth.HasLabel());
    EXPECT_EQ(chapter.VerseAt(Find(chapter, QStringLiteral("see Gen 1:5")))->code, Genesis1(3));
    EXPECT_EQ(chapter.VerseAt(Find(chapter, QStringLiteral("six")))->code, Genesis1(6));
    const ChapterVerse& fifth = chapter.Verses().at(4);
    EXPECT_TRUE(fifth.HasLabel());
    EXPECT_GT(fifth.start, Find(chapter, QStringLiteral("see Gen 1:5")));
    EXPECT_EQ(chapter.VerseAt(fifth.start)->code, Genesis1(5));
}

std::string DescribedRuns(const RichParagraph& paragraph)
{
    std::string described;
    for (const TextRun& run : paragraph.runs)
        described += '"' + run.text.toStdString() + "\"{" + Describe(run.format) + "} ";
    return described;
}

// Formats split the runs they cover, and runs they make alike join again, as
// the rich text control would show them.
TEST(ChapterText, AFormatChangesExactlyItsRange)
{
    const QList<ModuleVerse> verses = {
        {Genesis1(1), QStringLiteral("\\cf1 Gen 1:1\\cf2  hello world")},
        {Genesis1(2), QStringLiteral("\\cf1 Gen 1:2\\cf2  next")}};
    // Red sits in the low byte of a colour value, so 0xFF0000 is blue and Describe prints it as
    // #0000ff.
    const auto blue = [](CharacterFormat& format) { format.colour = 0xFF0000; };
    const auto bold = [](CharacterFormat& format) { format.bold = true; };
    struct Case {
        const char* name;
        // The range is half open. In "Gen 1:1 hello world" the label takes positions 0 to 6,
        // "world" 14 to 18 and the paragraph mark 19; the second verse's label then takes 20 to
        // 26. So 14 to 19 covers "world" alone, while 14 to 27 covers "world", the mark and the
        // second label.
        qint32 start, end;
        std::function<void(CharacterFormat&)> change;
        std::string first, second; // the two verses' runs after the change
    };
    const Case cases[] = {
        {"inside one run", 14, 19, blue,
         "\"Gen 1:1\"{cf=#0000ff} \" hello \"{cf=#000000} \"world\"{cf=#0000ff} ",
         "\"Gen 1:2\"{cf=#0000ff} \" next\"{cf=#000000} "},
        {"an empty range changes nothing", 3, 3, bold,
         "\"Gen 1:1\"{cf=#0000ff} \" hello world\"{cf=#000000} ",
         "\"Gen 1:2\"{cf=#0000ff} \" next\"{cf=#000000} "},
        {"across the paragraph mark, which keeps its format", 14, 27, bold,
         "\"Gen 1:1\"{cf=#0000ff} \" hello \"{cf=#000000} \"world\"{b cf=#000000} ",
         "\"Gen 1:2\"{b cf=#0000ff} \" next\"{cf=#000000} "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Format changes the chapter in place, so each case needs a fresh one.
        ChapterText chapter(Header, verses);
        const QString before = chapter.Text();
        // Taken as a copy, since a reference would show the paragraph as it is after the change.
        const RichParagraph mark = chapter.Document().paragraphs.at(0);
        chapter.Format(c.start, c.end, c.change);
        EXPECT_EQ(chapter.Text(), before);
        EXPECT_EQ(DescribedRuns(chapter.Document().paragraphs.at(0)), c.first);
        EXPECT_EQ(DescribedRuns(chapter.Document().paragraphs.at(1)), c.second);
        // The mark belongs to no run, so DescribedRuns leaves it out and its format is compared by
        // itself.
        EXPECT_EQ(chapter.Document().paragraphs.at(0).markFormat, mark.markFormat);
    }
}

} // namespace
