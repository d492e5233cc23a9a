/*
 * Checks the zoom arithmetic on plain numbers: the steps in and out, the scaling of a font size
 * and the reading of a stored percentage. Results stay within 50 to 300 % for the zoom and within
 * the font limits for the size.
 */
#include "core/style/zoom.h"

#include "core/style/stylesheet.h"

#include <gtest/gtest.h>

namespace {

TEST(Zoom, StepsInAndOutStopAtTheLimitsAndFindTheStepsFromBetweenThem)
{
    struct Case {
        int from;
        int in;
        int out;
    };
    // A value between steps goes to the next step on that side, 113 to 125 or 110. One outside the
    // limits goes to the nearer limit either way, so 900 gives 300 even when zooming in.
    const Case cases[] = {
        {100, 110, 90}, {50, 67, 50},    {300, 300, 250}, {67, 75, 50},    {113, 125, 110},
        {51, 67, 50},   {299, 300, 250}, {10, 50, 50},    {900, 300, 300}, {250, 300, 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomedOut(c.from), c.out) << c.from;
    }
}

TEST(Zoom, EveryStepInIsUndoneByAStepOut)
{
    // The largest zoom is left out, because a step in from there stays at 300.
    for (int zoom = SmallestZoom; zoom < LargestZoom; zoom = ZoomedIn(zoom)) {
        EXPECT_GT(ZoomedIn(zoom), zoom);
        EXPECT_EQ(ZoomedOut(ZoomedIn(zoom)), zoom);
    }
}

TEST(Zoom, TheFontSizeIsScaledRoundedAndKeptWithinTheFontLimits)
{
    struct Case {
        qint32 halfPoints;
        int zoom;
        qint32 shown;
    };
    // 25 at 67 % is 16.75, so 17, and 3 at 50 % is 1.5, so 2. 2 at 50 % would be 1 and is raised
    // to 2; 400 at 300 % would be 1200 and is cut to 400.
    const Case cases[] = {
        {24, 100, 24}, {24, 150, 36}, {24, 300, 72},   {24, 50, 12}, {24, 110, 26},
        {25, 67, 17},  {2, 50, 2},    {400, 300, 400}, {3, 50, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomedFontSize(c.halfPoints, c.zoom), c.shown)
            << c.halfPoints << " at " << c.zoom;
    EXPECT_EQ(ZoomedFontSize(SmallestFontSize, SmallestZoom), SmallestFontSize);
}

TEST(Zoom, AHandEditedValueIsClampedOrIgnored)
{
    struct Case {
        const char* stored;
        int zoom;
    };
    // Numbers are clamped, even those too long for an integer, and 113 is not moved to a step.
    // Text without a number gives 100.
    const Case cases[] = {
        {"100", 100}, // what a missing key reads as
        {"125", 125},
        {"113", 113},
        {" 150 ", 150},
        {"175%", 175},
        {"10", 50},
        {"-20", 50},
        {"9999", 300},
        {"99999999999999999999", 300},
        {"-99999999999999999999", 50},
        {"big", 100},
        {"", 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomFromText(QString::fromLatin1(c.stored)), c.zoom) << c.stored;
}

} // namespace
