/*
 * Checks the canon tables against fixed totals and against each other, then the functions that
 * turn a reference into a verse code, a running index or a label. Books, chapters and verses count
 * from 1 while the tables are indexed from 0, hence the book - 1 in each lookup. One test walks
 * the whole canon in order, which ties the codes and indexes to the tables.
 */
#include "core/scripture/canon.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct Totals {
    qint32 chapters = 0;
    qint32 verses = 0;
};

// Both ends are included, so SumBooks(1, 66) covers the whole table.
Totals SumBooks(int firstBook, int lastBook)
{
    Totals totals;
    for (int book = firstBook; book <= lastBook; ++book) {
        totals.chapters += CanonTable[book - 1].chapterCount;
        totals.verses += CanonTable[book - 1].verseCount;
    }
    return totals;
}

TEST(CanonTable, TestamentsAndWholeBibleHaveTheKjvTotals)
{
    const Totals whole = SumBooks(1, 66);
    // The two parts must add up to the whole: 929 + 260 = 1189 chapters and 23145 + 7957 = 31102
    // verses.
    const Totals oldTestament = SumBooks(1, LastOldTestamentBook);
    const Totals newTestament = SumBooks(LastOldTestamentBook + 1, 66);
    EXPECT_EQ(whole.chapters, 1189);
    EXPECT_EQ(whole.verses, 31102);
    EXPECT_EQ(oldTestament.chapters, 929);
    EXPECT_EQ(oldTestament.verses, 23145);
    EXPECT_EQ(newTestament.chapters, 260);
    EXPECT_EQ(newTestament.verses, 7957);
}

TEST(CanonTable, EveryVerseCountRowAgreesWithItsBook)
{
    qint32 runningTotal = 0;
    for (int book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        const qint32* row = VerseCountTable[book - 1];
        // Rows share one fixed length, and places without a chapter hold 0, so the nonzero entries
        // count the chapters.
        const int nonZero = int(std::count_if(row, row + VerseCountRowLength,
                                              [](qint32 count) { return count != 0; }));
        SCOPED_TRACE(entry.fullName.toString().toStdString());
        EXPECT_EQ(std::accumulate(row, row + VerseCountRowLength, 0), entry.verseCount);
        EXPECT_EQ(nonZero, entry.chapterCount);
        // With the count above, this proves that zeros only follow the last chapter and never
        // stand between two chapters.
        EXPECT_TRUE(std::all_of(row, row + entry.chapterCount, [](qint32 n) { return n > 0; }));
        runningTotal += entry.verseCount;
        // versesThrough includes the book's own verses. Genesis ends at 1533, which is why Exodus
        // 1:1 has index 1534 below.
        EXPECT_EQ(entry.versesThrough, runningTotal);
    }
}

TEST(CanonTable, TellingEntries)
{
    struct Case {
        qint32 book, chapter, verses;
    };
    // The last row lies outside the canon, where the count must be 0; loops up to this count then
    // simply do not run.
    const Case cases[] = {
        {19, 119, 176}, {19, 117, 2}, {39, 1, 14}, {39, 2, 17}, {39, 3, 18}, {39, 4, 6},
        {29, 1, 20},    {29, 2, 32},  {29, 3, 21}, {64, 1, 14}, {45, 16, 27}, {66, 12, 17},
        {1, 51, 0},     {39, 5, 0},   {19, 151, 0}, {0, 1, 0},  {67, 1, 0},   {1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterVerseCount(c.book, c.chapter), c.verses) << c.book << ":" << c.chapter;

    EXPECT_EQ(CanonTable[0].fullName, u"Genesis");
    EXPECT_EQ(CanonTable[8].fullName, u"I Samuel");
    EXPECT_EQ(CanonTable[8].abbreviation, u"1Sam");
    EXPECT_EQ(CanonTable[21].abbreviation, u"Song");
    EXPECT_EQ(CanonTable[63].abbreviation, u"3John");
    EXPECT_EQ(CanonTable[65].fullName, u"Revelation of John");
}

TEST(VerseCodes, EncodeAndDecodeEveryVerseOfTheCanon)
{
    qint32 expectedIndex = 0;
    for (qint32 book = 1; book <= BookCount; ++book) {
        for (qint32 chapter = 1; chapter <= CanonTable[book - 1].chapterCount; ++chapter) {
            for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse) {
                const Reference reference{book, chapter, verse};
                const quint32 code = EncodeVerseCode(reference);
                // Chapter and verse get three decimal digits each, so John 3:16 is 43003016.
                ASSERT_EQ(code, quint32(book * 1000000 + chapter * 1000 + verse));
                ASSERT_EQ(DecodeVerseCode(code), reference);
                // The assertion evaluates its arguments once, so the index rises by exactly one
                // for each verse.
                ASSERT_EQ(AbsoluteVerseIndex(reference), ++expectedIndex);
                ASSERT_TRUE(IsCanonVerse(reference));
            }
            // A chapter's last verse comes just before the next chapter's first: Genesis 1:31 is
            // 31 and 2:1 is 32. A book's last chapter has no next one, so versesThrough takes its
            // place.
            EXPECT_EQ(AbsoluteVerseIndex({book, chapter, ChapterVerseCount(book, chapter)}),
                      chapter == CanonTable[book - 1].chapterCount
                          ? CanonTable[book - 1].versesThrough
                          : AbsoluteVerseIndex({book, chapter + 1, 1}) - 1);
        }
    }
    EXPECT_EQ(expectedIndex, TotalVerseCount);
}

TEST(VerseCodes, SampleIndexesAndLabels)
{
    struct Case {
        Reference reference;
        qint32 index;
        const char* label;
    };
    // Genesis 1:32 does not exist, yet it gets index 32, the same as Genesis 2:1. The index does
    // not check the verse, so callers that need a real verse must ask IsCanonVerse.
    const Case cases[] = {
        {{1, 1, 1}, 1, "Gen 1:1"},           {{1, 2, 1}, 32, "Gen 2:1"},
        {{1, 1, 32}, 32, "Gen 1:32"},        {{2, 1, 1}, 1534, "Exod 1:1"},
        {{19, 23, 1}, 14237, "Ps 23:1"},     {{19, 119, 176}, 16075, "Ps 119:176"},
        {{39, 4, 6}, 23145, "Mal 4:6"},      {{40, 1, 1}, 23146, "Matt 1:1"},
        {{43, 3, 16}, 26137, "John 3:16"},   {{66, 22, 21}, 31102, "Rev 22:21"},
        {{9, 3, 10}, 7287, "1Sam 3:10"},     {{22, 2, 1}, 17556, "Song 2:1"},
        {{64, 1, 14}, 30673, "3John 1:14"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbsoluteVerseIndex(c.reference), c.index) << c.label;
        EXPECT_EQ(ReferenceLabel(c.reference), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(DecodeVerseCode(1001001), (Reference{1, 1, 1}));
    EXPECT_EQ(EncodeVerseCode({66, 22, 21}), 66022021u);
}

// A damaged verse code may decode to any numbers; its label still says them.
TEST(VerseCodes, LabelsOutsideTheCanonSayTheirNumbers)
{
    // The lowest 32-bit number is written as -2147483647 - 1 because 2147483648 does not fit an
    // int before the minus applies.
    const std::pair<Reference, const char*> cases[] = {
        {{0, 1, 1}, "? 1:1"},
        {{67, -3, 2147483647}, "? -3:2147483647"},
        {{1, -2147483647 - 1, 0}, "Gen -2147483648:0"},
        {{67, -2147483647 - 1, -2147483647 - 1}, "? -2147483648:-2147483648"},
    };
    for (const auto& [reference, label] : cases) {
        EXPECT_EQ(ReferenceLabel(reference), QString::fromLatin1(label));
        // The list starts with text in it, to show that appending keeps what is there and adds no
        // separator.
        QString list = QStringLiteral("John 3:16\n");
        AppendReferenceLabel(list, reference);
        EXPECT_EQ(list, QStringLiteral("John 3:16\n") + QString::fromLatin1(label));
    }
}

TEST(VerseCodes, IsCanonVerseRejectsWhatTheTablesLack)
{
    // The last entry encodes to 4294967291, which still fits 32 unsigned bits, so a damaged code
    // can decode to it.
    const Reference outside[] = {
        {0, 1, 1}, {67, 1, 1}, {1, 0, 1}, {1, 51, 1}, {1, 1, 0}, {1, 1, 32}, {-1, 1, 1},
        {19, 119, 177}, {4294, 967, 291},
    };
    for (const Reference& reference : outside)
        EXPECT_FALSE(IsCanonVerse(reference)) << reference.book << " " << reference.chapter;
}

} // namespace
