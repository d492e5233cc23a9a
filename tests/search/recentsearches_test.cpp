#include "scripture/readingstate.h"
#include "search/recentsearches.h"

#include <gtest/gtest.h>

namespace {

const QStringList Saved = {"zero", "one", "two", "three", "four", "five", "six"};

class RecentSearches : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        SharedState().recentSearches = Saved;
    }
    static const QStringList& Recent() { return SharedState().recentSearches; }
};

TEST_F(RecentSearches, AKnownTextMovesToTheFrontAndTheRestKeepTheirOrder)
{
    AddToRecentSearches(QStringLiteral("four"));
    EXPECT_EQ(Recent(), (QStringList{"four", "zero", "one", "two", "three", "five", "six"}));
}

TEST_F(RecentSearches, ANewTextDropsTheOldestEntry)
{
    AddToRecentSearches(QStringLiteral("seven"));
    EXPECT_EQ(Recent(), (QStringList{"seven", "zero", "one", "two", "three", "four", "five"}));
}

TEST_F(RecentSearches, EqualityIsExactSoCaseAndSpacesMakeNewEntries)
{
    AddToRecentSearches(QStringLiteral("Lord"));
    AddToRecentSearches(QStringLiteral("lord"));
    AddToRecentSearches(QStringLiteral(" lord"));
    EXPECT_EQ(Recent(), (QStringList{" lord", "lord", "Lord", "zero", "one", "two", "three"}));
}

TEST_F(RecentSearches, TheNewestEntryStaysWhereItIs)
{
    AddToRecentSearches(QStringLiteral("zero"));
    EXPECT_EQ(Recent(), Saved);
}

} // namespace
