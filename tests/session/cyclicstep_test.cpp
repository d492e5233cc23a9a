/*
 * Checks by a table of cases that stepping through a list wraps at both ends and gives -1 when the
 * list is empty.
 */
#include "core/session/cyclicstep.h"

#include <gtest/gtest.h>

namespace {

TEST(CyclicStep, GoesRoundPastEitherEndAndStartsAtAnEndFromNothing)
{
    struct Case {
        int current, count, step, expected;
    };
    // Index 5 of 3 counts as no position, so stepping forward gives 0.
    const Case cases[] = {
        {0, 3, 1, 1}, {2, 3, 1, 0},  {0, 3, -1, 2}, {1, 3, -1, 0}, {0, 1, 1, 0},
        {-1, 3, 1, 0}, {-1, 3, -1, 2}, {5, 3, 1, 0}, {0, 0, 1, -1}, {-1, 0, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CyclicStep(c.current, c.count, c.step), c.expected)
            << c.current << " of " << c.count << " by " << c.step;
}

} // namespace
