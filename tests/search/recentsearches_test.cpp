/*
 * Checks the list of recent searches, newest first, by adding texts to a list that is already full
 * with seven entries.
 */
#include "core/search/recentsearches.h"

#include <gtest/gtest.h>

namespace {

const QStringList Saved = {"zero", "one", "two", "three", "four", "five", "six"};

class RecentSearches : public ::testing::Test {
protected:
    // The leading :: is needed: inside the class the plain name means this method, which takes one
    // argument and hides the free function.
    void AddToRecentSearches(const QString& text) { ::AddToRecentSearches(m_recent, text); }
    [[nodiscard]] const QStringList& Recent() const { return m_recent; }

private:
    QStringList m_recent = Saved;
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
    // Three different texts push out the three oldest entries, "four", "five" and "six".
    AddToRecentSearches(QStringLiteral("Lord"));
    AddToRecentSearches(QStringLiteral("lord"));
    AddToRecentSearches(QStringLiteral(" lord"));
    EXPECT_EQ(Recent(), (QStringList{" lord", "lord", "Lord", "zero", "one", "two", "three"}));
}

TEST_F(RecentSearches, TheNewestEntryStaysWhereItIs)
{
    // Adding the front entry again must neither duplicate it nor drop "six".
    AddToRecentSearches(QStringLiteral("zero"));
    EXPECT_EQ(Recent(), Saved);
}

} // namespace
