/*
 * Checks that hits in canonical order are counted per book and summed up as text with a total,
 * abbreviated book names and six books to a line.
 */
#include "core/search/hitsperbook.h"

#include <gtest/gtest.h>

namespace {

TEST(HitsPerBook, CountsEachBookOfTheHitsInTheirOrder)
{
    // Repeated codes count separately: 66022021 stands here twice, so book 66 gets 2 and the total
    // is 6.
    const SearchHits hits = {1001001, 1001002, 1050026, 19023001, 66022021, 66022021};
    const QList<BookHitCount> expected = {{1, 3}, {19, 1}, {66, 2}};
    EXPECT_EQ(CountHitsPerBook(hits), expected);
    EXPECT_EQ(HitsPerBookSummary(hits), QStringLiteral("6 hits in 3 books\nGen 3, Ps 1, Rev 2"));
    SearchHits everyBook;
    for (quint32 book = 1; book <= 8; ++book)
        everyBook.append(book * 1000000 + 1001);
    EXPECT_EQ(HitsPerBookSummary(everyBook),
              QStringLiteral("8 hits in 8 books\nGen 1, Exod 1, Lev 1, Num 1, Deut 1, Josh 1\n"
                             "Judg 1, Ruth 1"));
    EXPECT_EQ(HitsPerBookSummary({}), QString());
}

} // namespace
