/*
 * Checks the shared reading state: a history of verse codes, newest first, and the values that a
 * reset restores. The state outlives a single test, so each test resets it before checking what it
 * holds.
 */
#include "scripture/readingstate.h"

#include <gtest/gtest.h>

namespace {

class History : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
};

TEST_F(History, KeepsTheTwentyNewestChapters)
{
    // Chapter 1 goes in first, so the twenty-first entry pushes it out and leaves chapter 2 as the
    // oldest.
    for (quint32 chapter = 1; chapter <= 21; ++chapter)
        AddToHistory(EncodeVerseCode({1, qint32(chapter), 1}));
    const QList<quint32>& history = SharedState().history;
    ASSERT_EQ(history.size(), 20);
    EXPECT_EQ(history.first(), EncodeVerseCode({1, 21, 1}));
    EXPECT_EQ(history.last(), EncodeVerseCode({1, 2, 1}));
    EXPECT_FALSE(history.contains(EncodeVerseCode({1, 1, 1})));
}

TEST_F(History, ARepeatedCodeMovesToTheFrontWithoutGrowing)
{
    AddToHistory(1001001);
    AddToHistory(1002001);
    AddToHistory(1003001);
    AddToHistory(1001001);
    EXPECT_EQ(SharedState().history, (QList<quint32>{1001001, 1003001, 1002001}));
}

TEST(SharedReadingState, StartsAsTheProgramStarts)
{
    // These values differ from the starting ones, so a reset that did nothing would fail the
    // checks.
    SharedState().currentReference = {5, 5, 5};
    SharedState().navigationDisplay = NavigationDisplaySearchHits;
    SharedState().searchHits.count = 3;
    ResetSharedState();
    const ReadingState& state = SharedState();
    EXPECT_EQ(state.currentReference, (Reference{1, 1, 1}));
    EXPECT_EQ(state.navigationDisplay, NavigationDisplayBookTree);
    EXPECT_EQ(state.searchHits.count, 0u);
    EXPECT_EQ(state.searchTerms.count, 0u);
    EXPECT_TRUE(state.commandWord.isEmpty());
    EXPECT_TRUE(state.history.isEmpty());
}

} // namespace
