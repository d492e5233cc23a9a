#include "core/chapter/versemarks.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString Header =
    QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\\fs24 ");

quint32 Psalm23(qint32 verse)
{
    return EncodeVerseCode({19, 23, verse});
}

StyleSheet Colours()
{
    StyleSheet style;
    style.HighLight = 0x00FFFF;
    style.ActiveVerse = 0x0000FF;
    style.verseColour = 0xFF0000;
    style.SearchHighLight = 0x00FF00;
    return style;
}

// Psalm 23:1-6 with these words in every verse.
ChapterText SixVerses(const QString& words)
{
    QList<ModuleVerse> verses;
    for (qint32 verse = 1; verse <= 6; ++verse)
        verses.append({Psalm23(verse), FixtureModules::VerseText(Psalm23(verse), words)});
    return ChapterText(Header, verses);
}

// The format of each character, one per position (a paragraph mark takes
// the format of the character before it).
QList<CharacterFormat> FormatsOf(const ChapterText& chapter)
{
    QList<CharacterFormat> formats;
    for (const RichParagraph& paragraph : chapter.Document().paragraphs) {
        for (const TextRun& run : paragraph.runs)
            formats.append(QList<CharacterFormat>(run.text.size(), run.format));
        formats.append(formats.isEmpty() ? paragraph.markFormat : formats.last());
    }
    return formats;
}

TEST(VerseMarks, SearchTermsAreMarkedInTheActiveVerseOnly)
{
    struct Case {
        const char* name;
        QString words;
        QStringList terms;
        QList<std::pair<qint32, qint32>> marked; // offsets into words, and lengths
        qint32 caret;                            // behind the last mark made
    };
    const Case cases[] = {
        {"case and longer words", "LORD Lord lordship", {"lord"}, {{0, 4}, {5, 4}, {10, 4}}, 14},
        {"overlapping once", "caaat", {"aa"}, {{1, 2}}, 3},
        {"three occurrences", "ab xab abx", {"ab"}, {{0, 2}, {4, 2}, {7, 2}}, 9},
        {"a phrase in another case, as one stretch",
         "the LORD God said",
         {"lord God"},
         {{4, 8}},
         12},
        {"a phrase not found as it stands, word by word",
         "the LORD <430> God said",
         {"lord God"},
         {{4, 4}, {15, 3}},
         18},
        {"two terms", "grace and peace", {"peace", "grace"}, {{0, 5}, {10, 5}}, 5},
    };
    const StyleSheet style = Colours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChapterText chapter = SixVerses(c.words);
        const QList<CharacterFormat> before = FormatsOf(chapter);
        const ChapterVerse active = *chapter.FindVerse(Psalm23(3));
        const qint32 caret = MarkActiveVerse(chapter, {active.code, true, c.terms}, style);
        const QList<CharacterFormat> after = FormatsOf(chapter);
        const qint32 wordsAt = active.labelEnd;
        ASSERT_EQ(chapter.Text().mid(wordsAt, c.words.size()), c.words);
        for (qint32 i = 0; i < after.size(); ++i) {
            const qint32 offset = i - wordsAt;
            const bool inMark = std::any_of(c.marked.begin(), c.marked.end(), [&](auto mark) {
                return offset >= mark.first && offset < mark.first + mark.second;
            });
            const bool inVerse = i >= active.start && i < active.end;
            const bool inLabel = i >= active.start && i < active.labelEnd;
            CharacterFormat expected = before.at(i);
            if (inVerse)
                expected.background = style.HighLight;
            if (inLabel)
                expected.colour = style.ActiveVerse;
            if (inMark) {
                expected.bold = true;
                expected.colour = style.SearchHighLight;
            }
            if (i != active.end) { // the paragraph mark keeps its format
                EXPECT_EQ(after.at(i), expected) << i;
            }
        }
        EXPECT_EQ(caret, wordsAt + c.caret);
    }
}

TEST(VerseMarks, WhatIsMarkedDependsOnHowTheVerseWasReached)
{
    const StyleSheet style = Colours();
    const QStringList terms = {QStringLiteral("still")};
    struct Case {
        const char* name;
        bool background;
        bool withTerms;
    };
    for (const Case& c : {Case{"from the book tree: the label only", false, false},
                          Case{"from the history: background and label", true, false},
                          Case{"from the search hits: and the words", true, true}}) {
        SCOPED_TRACE(c.name);
        ChapterText chapter = SixVerses(QStringLiteral("beside the still waters"));
        const ChapterVerse active = *chapter.FindVerse(Psalm23(2));
        const QStringList none;
        const qint32 caret = MarkActiveVerse(
            chapter, {active.code, c.background, c.withTerms ? terms : none}, style);
        const QList<CharacterFormat> after = FormatsOf(chapter);
        const qint32 still = qint32(chapter.Text().indexOf(u"still", active.start));
        EXPECT_EQ(after.at(active.start).colour, style.ActiveVerse);
        EXPECT_EQ(after.at(active.labelEnd).colour, ColourValue(0));
        EXPECT_EQ(after.at(active.labelEnd).background.has_value(), c.background);
        EXPECT_EQ(after.at(still).bold, c.withTerms);
        EXPECT_EQ(caret, c.withTerms ? still + 5 : active.labelEnd);
    }
}

TEST(VerseMarks, TheLastVerseIsHighlightedToTheEnd)
{
    const StyleSheet style = Colours();
    ChapterText chapter = SixVerses(QStringLiteral("my cup runneth over"));
    const ChapterVerse last = chapter.Verses().last();
    ASSERT_EQ(last.end, chapter.Text().size());
    MarkActiveVerse(chapter, {last.code, true, {}}, style);
    const QList<CharacterFormat> after = FormatsOf(chapter);
    for (qint32 i = last.start; i < last.end; ++i)
        EXPECT_EQ(after.at(i).background, style.HighLight) << i;
    EXPECT_FALSE(after.at(last.start - 2).background);
}

// A verse without its label is still highlighted and searched; only the
// label colour has nowhere to go. A verse not in the chapter marks nothing.
TEST(VerseMarks, AVerseWithoutItsLabelIsStillMarked)
{
    const StyleSheet style = Colours();
    QList<ModuleVerse> verses = {{Psalm23(1), FixtureModules::VerseText(Psalm23(1), "one")},
                                 {Psalm23(2), QStringLiteral("\\cf2 still waters")}};
    ChapterText chapter(Header, verses);
    const ChapterText unmarked = chapter;
    EXPECT_EQ(MarkActiveVerse(chapter, {Psalm23(3), true, {}}, style), 0);
    EXPECT_EQ(FormatsOf(chapter), FormatsOf(unmarked));

    const QStringList terms = {QStringLiteral("waters")};
    const ChapterVerse active = chapter.Verses().last();
    EXPECT_EQ(MarkActiveVerse(chapter, {active.code, true, terms}, style), active.end - 1);
    const QList<CharacterFormat> after = FormatsOf(chapter);
    EXPECT_EQ(after.at(active.start).background, style.HighLight);
    EXPECT_EQ(after.at(active.start).colour, ColourValue(0));
    EXPECT_TRUE(after.at(active.end - 1).bold);
    EXPECT_FALSE(ColourLabel(chapter, active, style.ActiveVerse));
}

} // namespace
