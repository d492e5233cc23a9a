#include "core/style/readinglook.h"

#include "core/style/colourscheme.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

class ReadingLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SharedStyleSheet() = StyleSheet{};
        LoadStyleSheet();
        BuildDocumentHeader();
        look.SetStyle(SharedStyleSheet());
        QObject::connect(&look, &ReadingLook::lookChanged, &look, [this] { ++changes; });
        changes = 0;
    }

    TemporarySettings m_settings;
    ReadingLook look;
    int changes = 0;
};

TEST_F(ReadingLookTest, TheLightLookAtZoom100IsTheSavedSheet)
{
    EXPECT_EQ(look.Shown(), SharedStyleSheet());
}

TEST_F(ReadingLookTest, AZoomStepScalesTheShownSizeAndLeavesTheSavedSheet)
{
    const StyleSheet saved = SharedStyleSheet();
    look.ZoomIn();
    EXPECT_EQ(look.Zoom(), 110);
    EXPECT_EQ(look.Shown().size, 26);
    EXPECT_TRUE(look.Shown().documentHeader.endsWith(QStringLiteral("\\fs26 ")));
    look.ZoomBy(-3);
    EXPECT_EQ(look.Zoom(), 80);
    EXPECT_EQ(look.Shown().size, 19);
    look.ResetZoom();
    EXPECT_EQ(look.Shown(), saved);
    EXPECT_EQ(SharedStyleSheet(), saved);
    EXPECT_EQ(changes, 3);
}

TEST_F(ReadingLookTest, ARequestThatChangesNothingSaysNothing)
{
    look.SetZoom(LargestZoom);
    changes = 0;
    look.ZoomIn();
    look.SetZoom(9999);
    look.SetScheme(ColourScheme::Light);
    look.SetStyle(SharedStyleSheet());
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
    EXPECT_TRUE(look.Shown().documentHeader.endsWith(QStringLiteral("\\fs36 ")));
    look.SetScheme(ColourScheme::Light);
    EXPECT_EQ(look.Shown().background, SharedStyleSheet().background);
    EXPECT_EQ(look.Shown().size, 36);
}

TEST_F(ReadingLookTest, AChosenFontIsShownAtItsOwnSize)
{
    look.SetZoom(200);
    StyleSheet chosen = SharedStyleSheet();
    chosen.size = 32;
    chosen.fontface = QStringLiteral("DejaVu Serif");
    chosen.documentHeader = DocumentHeaderOf(chosen);
    look.ChooseFont(chosen);
    EXPECT_EQ(look.Zoom(), NormalZoom);
    EXPECT_EQ(look.Shown(), chosen);
}

} // namespace
