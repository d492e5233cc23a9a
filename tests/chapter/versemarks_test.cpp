#include "core/chapter/versemarks.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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
    style.highlight = 0x00FFFF;
    style.activeVerse = 0x0000FF;
    style.verseColour = 0xFF0000;
    style.searchHighlight = 0x00FF00;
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

// The marks of a chapter whose active verse is `code`.
ChapterMarks Marks(quint32 code, bool background, const QStringList& terms,
                   std::optional<StrongsNumber> strongs)
{
    ChapterMarks marks;
    marks.activeVerse = code;
    marks.activeBackground = background;
    marks.searchTerms = terms;
    if (strongs)
        marks.strongsNumbers = {*strongs};
    return marks;
}

// A verse of words marked for the search: where the marks must land.
struct MarkCase {
    const char* name;
    QString words;
    QStringList terms;
    std::optional<StrongsNumber> strongs;
    QList<std::pair<qint32, qint32>> marked; // offsets into words, and lengths
    qint32 caret;                            // behind the last mark made
};

// Psalm 23:3 of six verses of the case's words is made active: only its
// characters change, its marks exactly where the case says.
void ExpectMarks(const MarkCase& c)
{
    SCOPED_TRACE(c.name);
    const StyleSheet style = Colours();
    ChapterText chapter = SixVerses(c.words);
    const QList<CharacterFormat> before = FormatsOf(chapter);
    const ChapterVerse active = *chapter.FindVerse(Psalm23(3));
    const qint32 caret =
        MarkChapter(chapter, Marks(active.code, true, c.terms, c.strongs), style);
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
            expected.background = style.highlight;
        if (inLabel)
            expected.colour = style.activeVerse;
        if (inMark) {
            expected.bold = true;
            expected.colour = style.searchHighlight;
        }
        if (i != active.end) { // the paragraph mark keeps its format
            EXPECT_EQ(after.at(i), expected) << i;
        }
    }
    EXPECT_EQ(caret, wordsAt + c.caret);
}

TEST(VerseMarks, SearchTermsAreMarkedInTheActiveVerseOnly)
{
    const MarkCase cases[] = {
        {"case and longer words", "LORD Lord lordship", {"lord"}, {}, {{0, 4}, {5, 4}, {10, 4}}, 14},
        {"overlapping once", "caaat", {"aa"}, {}, {{1, 2}}, 3},
        {"three occurrences", "ab xab abx", {"ab"}, {}, {{0, 2}, {4, 2}, {7, 2}}, 9},
        {"a phrase in another case, as one stretch",
         "the LORD God said",
         {"lord God"},
         {},
         {{4, 8}},
         12},
        {"a phrase not found as it stands, word by word",
         "the LORD <430> God said",
         {"lord God"},
         {},
         {{4, 4}, {15, 3}},
         18},
        {"two terms", "grace and peace", {"peace", "grace"}, {}, {{0, 5}, {10, 5}}, 5},
    };
    for (const MarkCase& c : cases)
        ExpectMarks(c);
}

// The marks land on the accented words themselves, whatever accents the
// typed term has or lacks.
TEST(VerseMarks, SearchTermsAreMarkedWithoutRegardToAccents)
{
    const MarkCase cases[] = {
        {"Spanish, typed bare", "el Señor dijo", {"senor"}, {}, {{3, 5}}, 8},
        {"Spanish, typed with its accent", "el Señor dijo", {"SEÑOR"}, {}, {{3, 5}}, 8},
        {"a mark written apart stays with its letter", "el Sen\u0303or", {"senor"}, {},
         {{3, 6}}, 9},
        {"French", "Dieu créa le ciel", {"crea"}, {}, {{5, 4}}, 9},
        {"a ligature", "ﬁnal", {"final"}, {}, {{0, 4}}, 4},
        {"Greek accents and breathings", "ἀγάπη ἐστίν", {"αγαπη"}, {}, {{0, 5}}, 5},
        {"Hebrew points", "בְּרֵאשִׁית בָּרָא אֱלֹהִים", {"אלהים"}, {}, {{19, 8}}, 27},
        {"a phrase across accents", "el Señor Dios", {"senor dios"}, {}, {{3, 10}}, 13},
    };
    for (const MarkCase& c : cases)
        ExpectMarks(c);
}

// The words that carry a Strong's number are marked, not the number; Psalm
// 23 is in the Old Testament, where numbers are Hebrew.
TEST(VerseMarks, AStrongsNumberMarksTheWordsThatCarryIt)
{
    const StrongsNumber bare{StrongsNumber::Lexicon::OfTheBook, 430};
    const StrongsNumber hebrew{StrongsNumber::Lexicon::Hebrew, 430};
    const StrongsNumber greek{StrongsNumber::Lexicon::Greek, 430};
    const QString genesis = QStringLiteral("In the beginning <7225> God <430> created <1254>");
    const MarkCase cases[] = {
        {"one word after another number", genesis, {}, bare, {{24, 3}}, 27},
        {"the Hebrew number", genesis, {}, hebrew, {{24, 3}}, 27},
        {"a Greek number in an Old Testament book", genesis, {}, greek, {}, 0},
        {"words from the start of the verse", genesis, {},
         StrongsNumber{StrongsNumber::Lexicon::Hebrew, 7225}, {{0, 16}}, 16},
        {"a number that only begins like it", "God <4300> said", {}, bare, {}, 0},
        {"words before a group of numbers", "the heaven <853> <8064> and", {},
         StrongsNumber{StrongsNumber::Lexicon::OfTheBook, 8064}, {{0, 10}}, 10},
        {"twice, punctuation ends the words",
         "good <2896>: and God <430> saw <7200> God <430>", {}, bare, {{13, 7}, {38, 3}}, 41},
    };
    for (const MarkCase& c : cases)
        ExpectMarks(c);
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
        const qint32 caret = MarkChapter(chapter, Marks(active.code, c.background, c.withTerms ? terms : none, {}), style);
        const QList<CharacterFormat> after = FormatsOf(chapter);
        const qint32 still = qint32(chapter.Text().indexOf(u"still", active.start));
        EXPECT_EQ(after.at(active.start).colour, style.activeVerse);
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
    MarkChapter(chapter, Marks(last.code, true, {}, {}), style);
    const QList<CharacterFormat> after = FormatsOf(chapter);
    for (qint32 i = last.start; i < last.end; ++i)
        EXPECT_EQ(after.at(i).background, style.highlight) << i;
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
    EXPECT_EQ(MarkChapter(chapter, Marks(Psalm23(3), true, {}, {}), style), 0);
    EXPECT_EQ(FormatsOf(chapter), FormatsOf(unmarked));

    const QStringList terms = {QStringLiteral("waters")};
    const ChapterVerse active = chapter.Verses().last();
    EXPECT_EQ(MarkChapter(chapter, Marks(active.code, true, terms, {}), style), active.end - 1);
    const QList<CharacterFormat> after = FormatsOf(chapter);
    EXPECT_EQ(after.at(active.start).background, style.highlight);
    EXPECT_EQ(after.at(active.start).colour, ColourValue(0));
    EXPECT_TRUE(after.at(active.end - 1).bold);
    EXPECT_FALSE(ColourLabel(chapter, active, style.activeVerse));
}

} // namespace

// Bookmarked labels are bold and underlined, in the search colour or, for
// the active verse, the active colour; no other character changes, and the
// text stays the module's.
TEST(VerseMarks, ABookmarkMarksItsVerseLabelOnly)
{
    const StyleSheet style = Colours();
    ChapterText chapter = SixVerses(QStringLiteral("goodness and mercy"));
    const QString text = chapter.Text();
    const QList<CharacterFormat> before = FormatsOf(chapter);
    ChapterMarks marks = Marks(Psalm23(5), false, {}, {});
    marks.bookmarked = {Psalm23(2), Psalm23(5), EncodeVerseCode({19, 24, 1})};
    MarkChapter(chapter, marks, style);
    const QList<CharacterFormat> after = FormatsOf(chapter);
    EXPECT_EQ(chapter.Text(), text);
    const ChapterVerse second = *chapter.FindVerse(Psalm23(2));
    const ChapterVerse fifth = *chapter.FindVerse(Psalm23(5));
    for (qint32 i = 0; i < after.size(); ++i) {
        CharacterFormat expected = before.at(i);
        const bool inSecond = i >= second.start && i < second.labelEnd;
        const bool inFifth = i >= fifth.start && i < fifth.labelEnd;
        if (inSecond || inFifth) {
            expected.bold = true;
            expected.underline = true;
            expected.colour = inFifth ? style.activeVerse : style.searchHighlight;
        }
        EXPECT_EQ(after.at(i), expected) << i;
    }
}

// A reader's highlights and notes change formats only: verse highlights
// colour the whole verse, label included, over the active verse's
// background; word highlights colour their words and what lies between
// them, over a verse highlight; a noted label is italic and overlined.
// Word ranges past the verse's last word are cut there, and colours that
// are none of the scheme's mark nothing.
TEST(VerseMarks, HighlightsAndNotesColourTheirRangesAndKeepTheText)
{
    StyleSheet style = Colours();
    const std::array<ColourValue, 5>& colours = ColoursOf(style.scheme).highlights;
    // Words: 1 "the", 2 "LORD", 3 "is" (the number belongs to "LORD"), 4 "my", 5 "shepherd,".
    const QString words = QStringLiteral("the LORD <430> is my shepherd,");
    ChapterText chapter = SixVerses(words);
    const QString text = chapter.Text();
    const QList<CharacterFormat> before = FormatsOf(chapter);
    ChapterMarks marks = Marks(Psalm23(2), true, {}, {});
    marks.noted = {Psalm23(3)};
    marks.highlights = {
        {Psalm23(1), 6, 0, 0},    // no colour of ours
        {Psalm23(2), 2, 0, 0},    // the active verse, whole
        {Psalm23(4), 1, 0, 0},    // whole, then words over it
        {Psalm23(4), 5, 2, 3},    // "LORD <430> is"
        {Psalm23(5), 3, 4, 9},    // cut to "my shepherd,"
        {Psalm23(6), 4, 6, 7},    // past the last word
    };
    MarkChapter(chapter, marks, style);
    EXPECT_EQ(chapter.Text(), text);
    const QList<CharacterFormat> after = FormatsOf(chapter);

    const auto wordsAt = [&](qint32 verse, QStringView from, QStringView to) {
        const ChapterVerse& place = *chapter.FindVerse(Psalm23(verse));
        const auto start = qint32(place.labelEnd + words.indexOf(from));
        const auto end = qint32(place.labelEnd + words.indexOf(to) + to.size());
        return std::pair{start, end};
    };
    const auto [lordStart, isEnd] = wordsAt(4, u"LORD", u"is");
    const auto [myStart, shepherdEnd] = wordsAt(5, u"my", u"shepherd,");
    const ChapterVerse second = *chapter.FindVerse(Psalm23(2));
    const ChapterVerse third = *chapter.FindVerse(Psalm23(3));
    const ChapterVerse fourth = *chapter.FindVerse(Psalm23(4));
    for (qint32 i = 0; i < after.size(); ++i) {
        CharacterFormat expected = before.at(i);
        const auto within = [i](qint32 start, qint32 end) { return i >= start && i < end; };
        if (within(second.start, second.end))
            expected.background = colours[1];
        if (within(second.start, second.labelEnd))
            expected.colour = style.activeVerse;
        if (within(third.start, third.labelEnd)) {
            expected.italic = true;
            expected.overline = true;
        }
        if (within(fourth.start, fourth.end))
            expected.background = colours[0];
        if (within(lordStart, isEnd))
            expected.background = colours[4];
        if (within(myStart, shepherdEnd))
            expected.background = colours[2];
        const bool paragraphMark = std::any_of(
            chapter.Verses().begin(), chapter.Verses().end(),
            [i](const ChapterVerse& verse) { return verse.end == i; });
        if (paragraphMark) // it keeps its format, but reads as the one before it
            continue;
        EXPECT_EQ(after.at(i), expected) << i;
    }
    // The dark scheme has colours of its own.
    style.scheme = ColourScheme::Dark;
    ChapterText dark = SixVerses(words);
    MarkChapter(dark, marks, style);
    EXPECT_EQ(FormatsOf(dark).at(fourth.labelEnd).background,
              ColoursOf(ColourScheme::Dark).highlights[0]);
}
