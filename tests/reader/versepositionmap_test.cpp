/*
 * Checks that a map from spans of text positions to verse codes finds the verse whose span holds a
 * position, both ends included, and finds nothing outside the spans.
 */
#include "reader/versepositionmap.h"

#include <gtest/gtest.h>

namespace {

VersePositionMap ThreeVerses()
{
    VersePositionMap map;
    map.Insert({0, 9, 1001001});
    map.Insert({10, 24, 1001002});
    map.Insert({25, 40, 1001003});
    return map;
}

TEST(VersePositionMap, FindsTheVerseThatHoldsAPosition)
{
    const VersePositionMap map = ThreeVerses();
    const struct {
        qint32 position;
        quint32 code;
    } cases[] = {{0, 1001001}, {9, 1001001}, {10, 1001002}, {24, 1001002}, {40, 1001003}};
    for (const auto& c : cases) {
        const auto verse = map.FindVerseAt(c.position);
        ASSERT_TRUE(verse) << c.position;
        EXPECT_EQ(verse->code, c.code) << c.position;
    }
    EXPECT_FALSE(map.FindVerseAt(41));
}

TEST(VersePositionMap, AGapBeforeAVerseStartFindsNothing)
{
    VersePositionMap map;
    map.Insert({5, 9, 1001001});
    EXPECT_FALSE(map.FindVerseAt(3));
}

TEST(VersePositionMap, ASecondEntryWithTheSameEndIsIgnored)
{
    VersePositionMap map = ThreeVerses();
    // This span shares its end, 24, with the second verse. Both hold position 12, so the lookup
    // shows which of them was kept.
    map.Insert({3, 24, 9999999});
    EXPECT_EQ(map.Size(), 3);
    EXPECT_EQ(map.FindVerseAt(12)->code, 1001002u);
}

} // namespace
