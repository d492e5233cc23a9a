#include "core/search/hitsperbook.h"

#include <gtest/gtest.h>

namespace {

SearchHitList Hits(std::initializer_list<quint32> codes)
{
    SearchHitList hits;
    for (const quint32 code : codes)
        hits.codes[hits.count++] = code;
    return hits;
}

TEST(HitsPerBook, CountsEachBookOfTheHitsInTheirOrder)
{
    const SearchHitList hits = Hits({1001001, 1001002, 1050026, 19023001, 66022021, 66022021});
    const QList<BookHitCount> expected = {{1, 3}, {19, 1}, {66, 2}};
    EXPECT_EQ(HitsPerBookSummary(Hits({9001001, 9001002})), QStringLiteral("1 Samuel: 2"));
    EXPECT_EQ(CountHitsPerBook(hits), expected);
    EXPECT_EQ(HitsPerBookSummary(hits), QStringLiteral("Genesis: 3\nPsalms: 1\nRevelation of John: 2"));
    EXPECT_EQ(HitsPerBookSummary(Hits({})), QString());
}

} // namespace
