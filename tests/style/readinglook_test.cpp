/*
 * Drives one ReadingLook through zoom, scheme and font requests and compares the sheets it gives
 * out. Saved follows the settings, Shown adds zoom and scheme to it, and Paper keeps the light
 * background under the dark scheme. The fixture loads the look from temporary settings and then
 * counts lookChanged, so a test can tell a request that changed something from one that did not.
 */
#include "core/style/readinglook.h"

#include "core/style/colourscheme.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

class ReadingLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        look.Load(m_settings);
        // Connected after the first Load, so that a signal from loading is not counted.
        QObject::connect(&look, &ReadingLook::lookChanged, &look, [this] { ++changes; });
        changes = 0;
    }

    TemporarySettings m_settings;
    ReadingLook look;
    int changes = 0;
};

TEST_F(ReadingLookTest, TheLightLookAtZoom100IsTheSavedSheet)
{
    EXPECT_EQ(look.Shown(), look.Saved());
    EXPECT_EQ(look.Saved(), LoadStyleSheet(m_settings));
    EXPECT_EQ(look.Paper(), look.Saved());
}

TEST_F(ReadingLookTest, AZoomStepScalesTheShownSizeAndLeavesTheSavedSheet)
{
    const StyleSheet saved = look.Saved();
    look.ZoomIn();
    EXPECT_EQ(look.Zoom(), 110);
    // 24 half-points at 110 % are 26.4, rounded to 26; at 80 % below they are 19.2, so 19.
    EXPECT_EQ(look.Shown().size, 26);
    EXPECT_TRUE(look.Shown().documentHeader.endsWith(QStringLiteral("\\fs26 ")));
    // Three steps down in one call, 110 to 100, 90 and 80, and one signal: the count of 3 at the
    // end is one each for ZoomIn, ZoomBy and ResetZoom.
    look.ZoomBy(-3);
    EXPECT_EQ(look.Zoom(), 80);
    EXPECT_EQ(look.Shown().size, 19);
    look.ResetZoom();
    EXPECT_EQ(look.Shown(), saved);
    EXPECT_EQ(look.Saved(), saved);
    EXPECT_EQ(changes, 3);
}

TEST_F(ReadingLookTest, ARequestThatChangesNothingSaysNothing)
{
    look.SetZoom(LargestZoom);
    changes = 0;
    look.ZoomIn();
    // Clamped to LargestZoom, which is already in force, so this is no change either.
    look.SetZoom(9999);
    look.SetScheme(ColourScheme::Light);
    look.Load(m_settings);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(look.Zoom(), LargestZoom);
}

TEST_F(ReadingLookTest, TheSchemeRecoloursTheShownSheetAndItsHeader)
{
    look.SetZoom(150);
    look.SetScheme(ColourScheme::Dark);
    EXPECT_EQ(changes, 2);
    const ColourSet& dark = ColoursOf(ColourScheme::Dark);
    EXPECT_EQ(look.Shown().background, dark.background);
    EXPECT_TRUE(look.Shown().documentHeader.contains(dark.wordsOfJesus));
    // The zoom outlives the change of scheme: 24 at 150 % is 36, in the dark header and in the
    // light one after it.
    EXPECT_TRUE(look.Shown().documentHeader.endsWith(QStringLiteral("\\fs36 ")));
    EXPECT_EQ(look.Paper().background, ColoursOf(ColourScheme::Light).background)
        << "paper stays white";
    look.SetScheme(ColourScheme::Light);
    EXPECT_EQ(look.Shown().background, look.Saved().background);
    EXPECT_EQ(look.Shown().size, 36);
}

TEST_F(ReadingLookTest, AChosenFontIsSavedAndShownAtItsOwnSize)
{
    look.SetZoom(200);
    look.ChooseFont(QStringLiteral("DejaVu Serif"), 32, m_settings);
    const StyleSheet chosen = LoadStyleSheet(m_settings);
    EXPECT_EQ(chosen.size, 32);
    EXPECT_EQ(chosen.fontface, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(look.Saved(), chosen);
    // The size is chosen as it should appear, so the zoom goes back to 100 %; left at 200 %, the
    // chosen 32 would be shown as 64.
    EXPECT_EQ(look.Zoom(), NormalZoom);
    EXPECT_EQ(look.Shown(), chosen);
}

TEST_F(ReadingLookTest, AChosenFaceKeepsTheSizeAndTheZoom)
{
    look.SetZoom(300);
    const qint32 size = look.Saved().size;
    const qint32 shownSize = look.Shown().size;
    look.ChooseFace(QStringLiteral("DejaVu Serif"), m_settings);
    const StyleSheet chosen = LoadStyleSheet(m_settings);
    EXPECT_EQ(chosen.fontface, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(chosen.size, size);
    EXPECT_EQ(look.Saved(), chosen);
    EXPECT_EQ(look.Zoom(), 300);
    // Only the face changes: the saved 24 is still shown as 72 at 300 %.
    EXPECT_EQ(look.Shown().size, shownSize);
    EXPECT_TRUE(look.Shown().documentHeader.contains(QStringLiteral("DejaVu Serif")));
}

} // namespace
