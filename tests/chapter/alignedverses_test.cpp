/*
 * Checks that chapters placed in columns line up verse by verse. Each case builds its chapters
 * from bare verse numbers through Psalm3With, hands AlignChapters pointers to them and compares
 * the rows it returns with the expected ones. A cell holds the index of a verse within its own
 * chapter's list, not a verse number, so one row can hold different indexes; None marks a chapter
 * with no words there.
 */
#include "core/chapter/alignedverses.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

namespace {

const QString Header =
    QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\\fs24 ");

constexpr qsizetype None = AlignedRow::NoVerse;

quint32 Psalm3(qint32 verse)
{
    return EncodeVerseCode({19, 3, verse});
}

// Psalm 3 with these verses: a positive number has words (verse 1 its
// title before them, as a psalm's title stands in its first verse), a
// negative one holds its label alone, as a slot the source had no words for.
ChapterText Psalm3With(std::initializer_list<qint32> verses)
{
    QList<ModuleVerse> read;
    for (const qint32 verse : verses) {
        const quint32 code = Psalm3(std::abs(verse));
        const QString title = verse == 1 ? QStringLiteral("A Psalm of David.\\par ") : QString();
        // A verse without words is still appended and so takes up an index: in {1, -2, 3} verse 3
        // stays at index 2.
        read.append({code, FixtureModules::VerseText(
                               code, verse > 0 ? title + QStringLiteral("words") : QString())});
    }
    return ChapterText(Header, read);
}

struct ExpectedRow {
    qint32 verse;
    // One index for each chapter, in the order of the chapters. With {1, 2, 3} beside {1, 3},
    // verse 3 gives {2, 1}: it is the third verse read in one and the second in the other.
    QList<qsizetype> cells;
};

struct AlignmentCase {
    const char* name;
    QList<ChapterText> chapters;
    QList<ExpectedRow> rows;
};

TEST(AlignChapters, GivesARowPerVerseCodeAndAGapWhereAChapterHasNoWords)
{
    const AlignmentCase cases[] = {
        {"the same verses", {Psalm3With({1, 2, 3}), Psalm3With({1, 2, 3})},
         {{1, {0, 0}}, {2, {1, 1}}, {3, {2, 2}}}},
        {"a verse missing from the second",
         {Psalm3With({1, 2, 3}), Psalm3With({1, 3})},
         {{1, {0, 0}}, {2, {1, None}}, {3, {2, 1}}}},
        {"a verse holding its label alone",
         {Psalm3With({1, 2, 3}), Psalm3With({1, -2, 3})},
         {{1, {0, 0}}, {2, {1, None}}, {3, {2, 2}}}},
        {"the first lacks the first verse",
         {Psalm3With({2, 3}), Psalm3With({1, 2, 3})},
         {{1, {None, 0}}, {2, {0, 1}}, {3, {1, 2}}}},
        {"three columns, the last longer",
         {Psalm3With({1, 2}), Psalm3With({1, 2}), Psalm3With({1, 2, 3, 4})},
         {{1, {0, 0, 0}}, {2, {1, 1, 1}}, {3, {None, None, 2}}, {4, {None, None, 3}}}},
        {"a chapter that could not be read", {Psalm3With({1, 2}), ChapterText()},
         {{1, {0, None}}, {2, {1, None}}}},
        {"a verse no chapter has words for keeps its row",
         {Psalm3With({1, -2, 3}), Psalm3With({1, -2, 3})},
         {{1, {0, 0}}, {2, {None, None}}, {3, {2, 2}}}},
        {"one chapter", {Psalm3With({1, 2})}, {{1, {0}}, {2, {1}}}},
        {"no chapters", {}, {}},
    };
    for (const AlignmentCase& c : cases) {
        QList<const ChapterText*> chapters;
        // The loop must bind by reference, as the pointers are used after it ends and have to
        // point into the case's own list.
        for (const ChapterText& chapter : c.chapters)
            chapters.append(&chapter);
        QList<AlignedRow> expected;
        for (const ExpectedRow& row : c.rows)
            expected.append({Psalm3(row.verse), row.cells});
        EXPECT_EQ(AlignChapters(chapters), expected) << c.name;
    }
}

} // namespace
