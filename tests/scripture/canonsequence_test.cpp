/*
 * Checks that the list of verse codes runs from Genesis 1:1 to Revelation 22:21 in strictly rising
 * order, with the verse of index i + 1 at place i.
 */
#include "core/scripture/canonsequence.h"

#include "core/scripture/canon.h"

#include <gtest/gtest.h>

namespace {

TEST(CanonVerseCodes, EveryVerseOnceInIndexOrder)
{
    const std::vector<quint32>& codes = CanonVerseCodes();
    ASSERT_EQ(codes.size(), size_t(TotalVerseCount));
    EXPECT_EQ(codes.front(), 1001001u);
    EXPECT_EQ(codes.back(), 66022021u);
    for (size_t i = 0; i < codes.size(); ++i) {
        ASSERT_EQ(AbsoluteVerseIndex(DecodeVerseCode(codes[i])), qint32(i + 1)) << codes[i];
        ASSERT_TRUE(IsCanonVerse(DecodeVerseCode(codes[i]))) << codes[i];
        if (i > 0) {
            ASSERT_LT(codes[i - 1], codes[i]);
        }
    }
}

} // namespace
