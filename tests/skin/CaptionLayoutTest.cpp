#include "skin/CaptionLayout.h"

#include "recording/FakeImages.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 1000;
constexpr int H = 700;

SkinButton ButtonOfSize(unsigned width, unsigned height) {
    SkinButton button;
    const FakeBitmap image(width, height);
    SetButtonImage(button, 0, &image);
    return button;
}

TEST(CaptionLayout, SixteenPixelGlyphsSitHalfAButtonApart) {
    SkinButton minimize = ButtonOfSize(16, 16);
    SkinButton maximize = ButtonOfSize(16, 16);
    SkinButton close = ButtonOfSize(16, 16);
    SkinButton grip = ButtonOfSize(16, 16);
    LayOutCaptionButtons({minimize, maximize, close, grip}, W, H);
    // 74 to 58, 50 to 34 and 26 to 10 pixels from the right edge; the grip 2 pixels inside the corner.
    EXPECT_EQ(ButtonRect(minimize), (IntRect{W - 74, 10, W - 58, 26}));
    EXPECT_EQ(ButtonRect(maximize), (IntRect{W - 50, 10, W - 34, 26}));
    EXPECT_EQ(ButtonRect(close), (IntRect{W - 26, 10, W - 10, 26}));
    EXPECT_EQ(ButtonRect(grip), (IntRect{W - 18, H - 18, W - 2, H - 2}));
}

TEST(CaptionLayout, MaximiseGapFollowsTheCloseButtonAndMinimiseBoth) {
    SkinButton minimize = ButtonOfSize(12, 12);
    SkinButton maximize = ButtonOfSize(14, 18);
    SkinButton close = ButtonOfSize(20, 16);
    SkinButton grip = ButtonOfSize(10, 8);
    LayOutCaptionButtons({minimize, maximize, close, grip}, W, H);
    EXPECT_EQ(ButtonRect(close), (IntRect{970, 10, 990, 26}));
    EXPECT_EQ(ButtonRect(maximize), (IntRect{W - 40 - 10 - 10, 10, W - 60 + 14, 28}));
    EXPECT_EQ(ButtonRect(minimize), (IntRect{W - 10 - 40 - 10 - 14 - 7, 10, W - 81 + 12, 22}));
    EXPECT_EQ(ButtonRect(grip), (IntRect{988, 690, 998, 698}));
}

TEST(CaptionLayout, ButtonWithoutImageKeepsItsRectangleAndTakesNoRoom) {
    SkinButton minimize = ButtonOfSize(16, 16);
    SkinButton maximize;
    maximize.left = 1;
    maximize.top = 2;
    maximize.right = 3;
    maximize.bottom = 4;
    SkinButton close = ButtonOfSize(16, 16);
    SkinButton grip;
    LayOutCaptionButtons({minimize, maximize, close, grip}, W, H);
    EXPECT_EQ(ButtonRect(maximize), (IntRect{1, 2, 3, 4}));
    EXPECT_EQ(ButtonRect(minimize), (IntRect{W - 50, 10, W - 34, 26}));
    EXPECT_EQ(ButtonRect(grip), (IntRect{W - 2, H - 2, W - 2, H - 2}));
}

} // namespace
