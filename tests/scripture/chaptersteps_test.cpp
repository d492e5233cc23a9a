/*
 * Checks the steps from a reference to the next and previous chapter or verse, using tables that
 * give the expected result each way. An empty result means that the step would leave the canon or
 * that the start is not in it. Chapter steps land on verse 1, while a verse step back into an
 * earlier chapter lands on its last verse.
 */
#include "core/scripture/chaptersteps.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    Reference from;
    std::optional<Reference> next;
    std::optional<Reference> previous;
};

TEST(ChapterSteps, CrossBooksStartAtVerseOneAndStopAtTheEndsOfTheCanon)
{
    // The starting verse does not matter to a chapter step: Exodus 1:5 goes back to Genesis 50:1,
    // neither to Exodus 1:1 nor to Genesis 50:26.
    const StepCase cases[] = {
        {{1, 1, 1}, Reference{1, 2, 1}, std::nullopt},
        {{1, 50, 26}, Reference{2, 1, 1}, Reference{1, 49, 1}},
        {{2, 1, 5}, Reference{2, 2, 1}, Reference{1, 50, 1}},
        {{19, 119, 176}, Reference{19, 120, 1}, Reference{19, 118, 1}},
        {{31, 1, 1}, Reference{32, 1, 1}, Reference{30, 9, 1}}, // Obadiah has one chapter
        {{66, 22, 21}, std::nullopt, Reference{66, 21, 1}},
        // References the canon does not hold go nowhere.
        {{0, 1, 1}, std::nullopt, std::nullopt},
        {{67, 1, 1}, std::nullopt, std::nullopt},
        {{1, 51, 1}, std::nullopt, std::nullopt},
        {{1, 0, 1}, std::nullopt, std::nullopt},
        {{1, -1, 1}, std::nullopt, std::nullopt},
    };
    for (const StepCase& c : cases) {
        const QString from = QStringLiteral("%1 %2:%3").arg(c.from.book).arg(c.from.chapter).arg(c.from.verse);
        EXPECT_EQ(NextChapter(c.from), c.next) << qPrintable(from);
        EXPECT_EQ(PreviousChapter(c.from), c.previous) << qPrintable(from);
    }
}

// Every edge a verse step meets: the ends of the canon, of books, of
// chapters (Obadiah and Psalm 117 are short), and the middle of a chapter.
TEST(VerseSteps, CrossChapterAndBookEdgesAndStopAtTheEndsOfTheCanon)
{
    // Stepping back over an edge needs the earlier chapter's length: Genesis 2:1 gives 1:31, and
    // Jonah 1:1 gives Obadiah 1:21. Genesis 1:32 must be refused, although its index equals that
    // of Genesis 2:1; a step worked out from the index alone would wrongly succeed.
    const StepCase cases[] = {
        {{1, 1, 1}, Reference{1, 1, 2}, std::nullopt},
        {{1, 1, 31}, Reference{1, 2, 1}, Reference{1, 1, 30}},
        {{1, 2, 1}, Reference{1, 2, 2}, Reference{1, 1, 31}},
        {{1, 50, 26}, Reference{2, 1, 1}, Reference{1, 50, 25}},
        {{2, 1, 1}, Reference{2, 1, 2}, Reference{1, 50, 26}},
        {{19, 117, 2}, Reference{19, 118, 1}, Reference{19, 117, 1}},
        {{19, 118, 1}, Reference{19, 118, 2}, Reference{19, 117, 2}},
        {{31, 1, 21}, Reference{32, 1, 1}, Reference{31, 1, 20}},
        {{32, 1, 1}, Reference{32, 1, 2}, Reference{31, 1, 21}},
        {{39, 4, 6}, Reference{40, 1, 1}, Reference{39, 4, 5}}, // the Old Testament's end
        {{40, 1, 1}, Reference{40, 1, 2}, Reference{39, 4, 6}},
        {{66, 22, 21}, std::nullopt, Reference{66, 22, 20}},
        {{66, 22, 20}, Reference{66, 22, 21}, Reference{66, 22, 19}},
        // References the canon does not hold go nowhere.
        {{1, 1, 0}, std::nullopt, std::nullopt},
        {{1, 1, 32}, std::nullopt, std::nullopt},
        {{0, 1, 1}, std::nullopt, std::nullopt},
        {{67, 1, 1}, std::nullopt, std::nullopt},
    };
    for (const StepCase& c : cases) {
        const QString from = ReferenceLabel(c.from);
        EXPECT_EQ(NextVerse(c.from), c.next) << qPrintable(from);
        EXPECT_EQ(PreviousVerse(c.from), c.previous) << qPrintable(from);
    }
}

} // namespace
