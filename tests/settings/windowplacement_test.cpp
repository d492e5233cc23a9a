/*
 * Converts window placements between their text form, ten integers in a row, and a
 * WindowPlacement, and checks both directions. The second integer is the show state and the last
 * four are left, top, right and bottom.
 */
#include "core/settings/windowplacement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, ReadsTenIntegersInAnyBaseScanfKnows)
{
    struct Case {
        const char* text;
        QRect normal;
        qint32 showState;
    };
    // 0x10 is 16, 010 is octal 8 and 0x100 is 256. Right and bottom lie one past the rectangle, so
    // 256 becomes a QRect right edge of 255. Text after the tenth value is ignored.
    const Case cases[] = {
        {"0 1 0 0 -1 -1 10 10 800 600", QRect(QPoint(10, 10), QPoint(799, 599)), 1},
        {"0 3 -1 -1 -1 -1 0x10 010 0x100 400", QRect(QPoint(16, 8), QPoint(255, 399)), 3},
        {"  0\t1 0 0 0 0 5 6 700 500 trailing", QRect(QPoint(5, 6), QPoint(699, 499)), 1},
    };
    for (const Case& c : cases) {
        const auto placement = WindowPlacement::FromText(QString::fromLatin1(c.text));
        ASSERT_TRUE(placement) << c.text;
        EXPECT_EQ(placement->normalPosition, c.normal) << c.text;
        EXPECT_EQ(placement->showState, c.showState) << c.text;
    }
}

TEST(WindowPlacement, FewerThanTenValuesGiveNothing)
{
    // The last text has ten fields, but x is no number, so it fails as well.
    for (const char* text : {"", "10 20 30", "0 1 0 0 -1 -1 10 10 800", "0 1 0 0 x -1 10 10 800 600"})
        EXPECT_FALSE(WindowPlacement::FromText(QString::fromLatin1(text))) << text;
}

TEST(WindowPlacement, WritesWhatItReads)
{
    WindowPlacement placement;
    placement.showState = WindowPlacement::ShowMaximized;
    placement.normalPosition = QRect(50, 50, 640, 480);
    // The edges written are 50 + 640 = 690 and 50 + 480 = 530.
    EXPECT_EQ(placement.ToText(), QStringLiteral("0 3 -1 -1 -1 -1 50 50 690 530"));
    EXPECT_EQ(WindowPlacement::FromText(placement.ToText())->normalPosition,
              placement.normalPosition);
}

TEST(WindowPlacement, HugeNumbersAreClampedNotOverflowed)
{
    const auto placement =
        WindowPlacement::FromText(QStringLiteral("0 1 0 0 0 0 0 0 99999999999999999999 5"));
    ASSERT_TRUE(placement);
    // The value is held at INT_MAX, and the step to an inclusive edge takes off one.
    EXPECT_EQ(placement->normalPosition.right(), INT_MAX - 1);
}

} // namespace
