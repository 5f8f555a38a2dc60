/*
 * Checks which part of a picture is copied to the screen for a requested area, and which screen a
 * rectangle belongs to. A plan pairs the source area in the picture with the point where it is
 * drawn; a child window's offset shifts the source, and there may be no plan at all.
 */
#include "skin/ScreenCopy.h"

#include "skin/NearestScreen.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QSize PICTURE(1000, 700);

TEST(ScreenCopy, RequestFromTheOriginCopiesTheWholePicture) {
    EXPECT_EQ(PlanScreenCopy(QRect(0, 0, 1000, 700), PICTURE, {}),
              (ScreenCopy{QRect(0, 0, 1000, 700), QPoint(0, 0)}));
    EXPECT_EQ(PlanScreenCopy(QRect(0, 0, 10, 10), PICTURE, {}),
              (ScreenCopy{QRect(0, 0, 1000, 700), QPoint(0, 0)}));
}

TEST(ScreenCopy, ButtonRequestCopiesOnlyTheButton) {
    const QRect close(974, 10, 16, 16);
    EXPECT_EQ(PlanScreenCopy(close, PICTURE, {}), (ScreenCopy{close, close.topLeft()}));
}

// A request at the child's origin copies the whole picture, drawn at minus the offset so that it
// lines up. Any other request shifts only the source: 20 + 10 = 30 and 30 + 135 = 165.
TEST(ScreenCopy, ChildWindowCopiesFromItsPlaceInTheRoot) {
    const QPoint offset(10, 135);
    EXPECT_EQ(PlanScreenCopy(QRect(0, 0, 5, 5), PICTURE, offset),
              (ScreenCopy{QRect(0, 0, 1000, 700), QPoint(-10, -135)}));
    EXPECT_EQ(PlanScreenCopy(QRect(20, 30, 40, 50), PICTURE, offset),
              (ScreenCopy{QRect(30, 165, 40, 50), QPoint(20, 30)}));
}

// Partial overlap is not clipped: 990 + 20 = 1010 passes the width of 1000, so nothing is copied.
TEST(ScreenCopy, AreaOutsideThePictureCopiesNothing) {
    EXPECT_EQ(PlanScreenCopy(QRect(990, 10, 20, 20), PICTURE, {}), std::nullopt);
    EXPECT_EQ(PlanScreenCopy(QRect(5, 5, 0, 0), PICTURE, {}), std::nullopt);
}

// The second rectangle spans x 1800 to 2600, 120 on the first screen and 680 on the second. With
// no screens the index is -1.
TEST(NearestScreen, LargestOverlapThenClosest) {
    const std::vector<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    EXPECT_EQ(NearestScreen(screens, QRect(100, 100, 800, 600)), 0);
    EXPECT_EQ(NearestScreen(screens, QRect(1800, 100, 800, 600)), 1) << "mostly on the second";
    EXPECT_EQ(NearestScreen(screens, QRect(3300, 100, 200, 200)), 1) << "right of both";
    EXPECT_EQ(NearestScreen(screens, QRect(-500, 2000, 200, 200)), 0) << "below the first";
    EXPECT_EQ(NearestScreen({}, QRect(0, 0, 10, 10)), -1);
}

} // namespace
