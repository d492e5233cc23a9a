/*
 * Checks where PlaceOnScreen puts a wanted window rectangle, given a minimum size and the list of
 * available screens. The expected results show a screen being chosen first, then the size being
 * fitted between the minimum and that screen, and the position moved just far enough to lie inside
 * it. The order of the screen list matters only for ties.
 */
#include "core/settings/screenplacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A primary screen with a task bar below, and a smaller one to its right.
const QRect Primary(0, 0, 1920, 1040);
// Covers x 1920 to 3199 and y 0 to 983, so an 800 by 600 window can start no further than 2400,
// 384.
const QRect Right(1920, 0, 1280, 984);
const QSize Minimum(640, 480);

TEST(PlaceOnScreen, BringsAnyRectangleBackOnTheScreenItBelongsTo)
{
    struct Case {
        const char* name;
        QRect wanted;
        QRect placed;
    };
    // A window at x 1800 has 120 columns on the primary and 680 on the other, so it moves to 1920.
    // The inverted rectangle is turned round: left 800 and right 99 become 100 and 799, 700 wide.
    // From INT_MIN to INT_MAX the width itself no longer fits an int.
    const Case cases[] = {
        {"fits the primary", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"fits the other", QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
        {"mostly on the other, pulled onto it", QRect(1800, 100, 800, 600),
         QRect(1920, 100, 800, 600)},
        {"over the right edge of the other", QRect(2800, 100, 800, 600),
         QRect(2400, 100, 800, 600)},
        {"absurd", QRect(QPoint(-99999999, -99999999), QPoint(99999999 - 1, 99999999 - 1)),
         Primary},
        {"5300 square at -300,-300", QRect(-300, -300, 5300, 5300), Primary},
        {"every edge at its limit", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)),
         Primary},
        {"on a gone monitor to the left", QRect(-1700, 200, 800, 600), QRect(0, 200, 800, 600)},
        {"on a gone monitor below the other, which is nearer", QRect(2000, 3000, 800, 600),
         QRect(2000, 384, 800, 600)},
        {"far out at the limit", QRect(INT_MAX - 800, INT_MAX - 600, 800, 600),
         QRect(2400, 384, 800, 600)},
        {"inverted", QRect(QPoint(800, 600), QPoint(99, 99)), QRect(100, 100, 700, 500)},
        {"smaller than the window may be", QRect(100, 100, 200, 100), QRect(100, 100, 640, 480)},
        {"empty", QRect(300, 300, 0, 0), QRect(300, 300, 640, 480)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnScreen(c.wanted, Minimum, {Primary, Right}), c.placed) << c.name;
}

TEST(PlaceOnScreen, ASmallScreenWinsOverTheMinimumSize)
{
    // The screen is smaller than Minimum both ways, so the window fills it and its offset of 50
    // goes to 0.
    EXPECT_EQ(PlaceOnScreen(QRect(50, 50, 640, 480), Minimum, {QRect(0, 0, 600, 400)}),
              QRect(0, 0, 600, 400));
}

TEST(PlaceOnScreen, OfEqualScreensTheFirstWins)
{
    const QRect left(0, 0, 1000, 800);
    const QRect right(1000, 0, 1000, 800);
    // The wanted rectangle has 100 columns on each screen, a tie. It is judged before widening: at
    // 640 wide it would lie mostly on the right screen whatever the order.
    EXPECT_EQ(PlaceOnScreen(QRect(900, 100, 200, 600), Minimum, {right, left}),
              QRect(1000, 100, 640, 600));
    EXPECT_EQ(PlaceOnScreen(QRect(900, 100, 200, 600), Minimum, {left, right}),
              QRect(360, 100, 640, 600));
}

TEST(PlaceOnScreen, WithoutAScreenTheWantedRectangleStays)
{
    // Not even the minimum size is applied here.
    EXPECT_EQ(PlaceOnScreen(QRect(-5, -5, 10, 10), Minimum, {}), QRect(-5, -5, 10, 10));
}

} // namespace
