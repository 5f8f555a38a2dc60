/*
 * Checks the rectangle that one resize step gives a 1000 x 700 window for each drag mode and
 * around the minimum size. Each case feeds a drag, a pointer and the fixed ROOT to ResizeStep and
 * compares the optional result, so no state passes between cases.
 */
#include "skin/ResizeStep.h"

#include "skin/ResizeMode.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// A 1000 x 700 window at (100, 50); minimum 300 x 200.
constexpr IntRect ROOT{100, 50, 1100, 750};
constexpr int MIN_WIDTH = 300;
constexpr int MIN_HEIGHT = 200;

struct StepCase {
    std::string name;
    ResizeStart drag;
    // In the same coordinates as ROOT, not relative to the window's corner.
    IntPoint pointer;
    // Empty when the window must stay as it is, either because no mode is set or because the step
    // is refused.
    std::optional<IntRect> result;
};

class Step : public testing::TestWithParam<StepCase> {};

TEST_P(Step, DraggedEdgesFollowThePointerOthersStay) {
    const StepCase& c = GetParam();
    EXPECT_EQ(ResizeStep(c.drag, c.pointer, ROOT, MIN_WIDTH, MIN_HEIGHT), c.result);
}

// Each dragged edge is the pointer plus its offset: Left gives 54 - 4 = 50 and Top gives 13 - 3 =
// 10. In BottomRight the offset 20 brings 730 back to 750, so only the width changes.
INSTANTIATE_TEST_SUITE_P(
    Modes, Step,
    testing::Values(
        StepCase{"Right", {RESIZE_RIGHT, 5, 0}, {1195, 400}, IntRect{100, 50, 1200, 750}},
        StepCase{"Left", {RESIZE_LEFT, -4, 0}, {54, 400}, IntRect{50, 50, 1100, 750}},
        StepCase{"Bottom", {RESIZE_BOTTOM, 0, 5}, {400, 845}, IntRect{100, 50, 1100, 850}},
        StepCase{"Top", {RESIZE_TOP, 0, -3}, {400, 13}, IntRect{100, 10, 1100, 750}},
        StepCase{"BottomRight", {RESIZE_BOTTOMRIGHT, 5, 20}, {995, 730}, IntRect{100, 50, 1000, 750}},
        StepCase{"TopRight", {RESIZE_TOPRIGHT, 5, -5}, {1195, 105}, IntRect{100, 100, 1200, 750}},
        StepCase{"BottomLeft", {RESIZE_BOTTOMLEFT, -5, 5}, {205, 845}, IntRect{200, 50, 1100, 850}},
        StepCase{"TopLeft", {RESIZE_TOPLEFT, -5, -5}, {205, 105}, IntRect{200, 100, 1100, 750}},
        StepCase{"NoMode", {RESIZE_NONE, 0, 0}, {500, 500}, std::nullopt}),
    CaseName());

// The new size must exceed the minimum: 395 + 5 = 400 leaves a width of 300 and is refused, while
// 396 leaves 301 and passes. A corner step is all or nothing: (900, 240) allows a width of 800 but
// a height of only 190, so neither edge moves.
INSTANTIATE_TEST_SUITE_P(
    Minimum, Step,
    testing::Values(
        StepCase{"RightToExactlyMinimumIsRefused", {RESIZE_RIGHT, 5, 0}, {395, 400}, std::nullopt},
        StepCase{"RightToOneAboveMinimum", {RESIZE_RIGHT, 5, 0}, {396, 400}, IntRect{100, 50, 401, 750}},
        StepCase{"RightBelowMinimumIsRefused", {RESIZE_RIGHT, 5, 0}, {150, 400}, std::nullopt},
        StepCase{"LeftToExactlyMinimumIsRefused", {RESIZE_LEFT, 0, 0}, {800, 400}, std::nullopt},
        StepCase{"BottomToExactlyMinimumIsRefused", {RESIZE_BOTTOM, 0, 5}, {400, 245}, std::nullopt},
        StepCase{"TopToExactlyMinimumIsRefused", {RESIZE_TOP, 0, 0}, {400, 550}, std::nullopt},
        StepCase{"CornerWithOnlyHeightTooSmallChangesNothing",
                 {RESIZE_BOTTOMRIGHT, 0, 0},
                 {900, 240},
                 std::nullopt},
        StepCase{
            "CornerWithOnlyWidthTooSmallChangesNothing", {RESIZE_TOPLEFT, 0, 0}, {900, 100}, std::nullopt},
        StepCase{"EdgeIgnoresTheOtherDimension", {RESIZE_RIGHT, 0, 0}, {500, 0}, IntRect{100, 50, 500, 750}}),
    CaseName());

} // namespace
