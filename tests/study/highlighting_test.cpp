/*
 * Checks how a selection in a chapter's text becomes a highlight target, and how targets are
 * applied to and removed from the store. A target holds either a run of words in one verse or a
 * list of whole verses. The first test works on a built chapter without a store; the second starts
 * from ready-made targets and follows one store through a series of changes, each step relying on
 * those before it.
 */
#include "core/study/highlighting.h"

#include "core/study/studystore.h"
#include "support/fixturemodules.h"
#include "temporarystudy.h"

namespace {

// The colour table makes blue colour 1 and black colour 2, and fs24 is 12 point, since RTF counts
// half points.
const QString Header =
    QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\\fs24 ");

// Romans 12:1-3, each verse "present your bodies".
ChapterText Romans12()
{
    QList<ModuleVerse> verses;
    for (qint32 verse = 1; verse <= 3; ++verse) {
        const quint32 code = Code(45, 12, verse);
        verses.append(
            {code, FixtureModules::VerseText(code, QStringLiteral("present your bodies"))});
    }
    return ChapterText(Header, verses);
}

TEST(HighlightTarget, IsTheSelectedWordsTheTouchedVersesOrTheActiveVerse)
{
    const ChapterText chapter = Romans12();
    const auto verse = [&](qint32 number) { return *chapter.FindVerse(Code(45, 12, number)); };
    // The search starts at the verse's own offset, because all three verses have the same words.
    const auto your = [&](qint32 number) {
        return qint32(chapter.Text().indexOf(u"your", verse(number).start));
    };
    const quint32 active = Code(45, 12, 3);
    // Words count from 1, so "your" in "present your bodies" is word 2. Equal start and end mean
    // no selection, and only then does the active verse count. Verse 99 does not exist in Romans
    // 12, so it gives an empty target, just as 0 does.
    const struct {
        const char* name;
        qint32 start;
        qint32 end;
        quint32 active;
        HighlightTarget target;
    } cases[] = {
        {"words of one verse", your(2), your(2) + 4, active,
         {VerseWords{Code(45, 12, 2), 2, 2}, {}}},
        {"across verses: each verse whole", your(1), your(2), active,
         {std::nullopt, {Code(45, 12, 1), Code(45, 12, 2)}}},
        {"a label alone: its verse", verse(2).start, verse(2).labelEnd, active,
         {std::nullopt, {Code(45, 12, 2)}}},
        {"no selection: the active verse", your(1), your(1), active,
         {std::nullopt, {active}}},
        {"no selection and no active verse", your(1), your(1), 0, {}},
        {"an active verse outside the canon", your(1), your(1), Code(45, 12, 99), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HighlightTargetOf(chapter, c.start, c.end, c.active), c.target);
    }
}

class Highlighting : public TemporaryStudy {};

TEST_F(Highlighting, WordsBelongToTheirTranslationAndVersesToEvery)
{
    StudyStore store(StudyPath());
    const quint32 first = Code(45, 12, 1);
    const quint32 second = Code(45, 12, 2);
    const QString kjv = QStringLiteral("KJV");
    const QString web = QStringLiteral("WEB");
    Highlight(store, {std::nullopt, {first, second}}, kjv, HighlightColour::Green);
    Highlight(store, {VerseWords{first, 2, 3}, {}}, kjv, HighlightColour::Pink);
    Highlight(store, {VerseWords{first, 5, 6}, {}}, kjv, HighlightColour::Blue);
    Highlight(store, {VerseWords{first, 1, 1}, {}}, web, HighlightColour::Orange);
    // The word highlights in verse 1 neither replace its verse highlight nor count among the verse
    // highlights.
    EXPECT_EQ(store.VerseHighlights().size(), 2);
    const StudyMarks inKjv = store.MarksOfChapter(45, 12, kjv);
    ASSERT_EQ(inKjv.wordHighlights.size(), 2);
    EXPECT_EQ(inKjv.wordHighlights[0].colour, HighlightColour::Pink);
    EXPECT_EQ(store.MarksOfChapter(45, 12, web).wordHighlights.size(), 1);

    // Words that share a word with a highlight remove it, and only it.
    RemoveHighlight(store, {VerseWords{first, 3, 4}, {}}, kjv);
    // Words 3 to 4 share word 3 with the pink run 2 to 3, which goes completely, word 2 included.
    // The blue run 5 to 6 only adjoins them and stays.
    ASSERT_EQ(store.MarksOfChapter(45, 12, kjv).wordHighlights.size(), 1);
    EXPECT_EQ(store.MarksOfChapter(45, 12, kjv).wordHighlights[0].firstWord, 5);
    EXPECT_EQ(store.VerseHighlights().size(), 2);

    // A whole verse loses its highlight and its words' in that translation.
    RemoveHighlight(store, {std::nullopt, {first}}, kjv);
    EXPECT_EQ(store.VerseHighlights().size(), 1);
    EXPECT_EQ(store.VerseHighlights()[0].verseCode, second);
    EXPECT_TRUE(store.MarksOfChapter(45, 12, kjv).wordHighlights.isEmpty());
    // The removal named KJV, so the words marked in WEB are untouched.
    EXPECT_EQ(store.MarksOfChapter(45, 12, web).wordHighlights.size(), 1);
}

} // namespace
