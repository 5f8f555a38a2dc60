/*
 * Checks which part of a window a point falls in, for presses and for the pointer's shape. Presses
 * ask IsInDragZone first and ResizeZoneAt only if that says no, whereas CursorZoneAt answers for
 * the shape on its own. Where zones overlap, the first match decides the resize and the last match
 * decides the cursor, so the two can differ at the same point. CursorOfMode maps a resize mode
 * straight to its cursor.
 */
#include "skin/ResizeZones.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 1000;
constexpr int H = 700;

// What a press does, in the window's order: the body moves the window, else the first resize zone.
struct PressCase {
    std::string name;
    int width, height;
    int x, y;
    bool drag;
    // The mode with the offsets from the point to the dragged edges: right and bottom offsets are
    // positive, left and top ones zero or negative. For (995, 680) they are 1000 - 995 = 5 and 700
    // - 680 = 20.
    ResizeStart resize;
};

class Press : public testing::TestWithParam<PressCase> {};

TEST_P(Press, MovesOrResizesFromTheRightZone) {
    const PressCase& c = GetParam();
    EXPECT_EQ(IsInDragZone(c.x, c.y, c.width, c.height), c.drag);
    // A press in the body never gets as far as the resize zones, so the empty resize value in
    // those rows is not compared.
    if (!c.drag) {
        EXPECT_EQ(ResizeZoneAt(c.x, c.y, c.width, c.height), c.resize);
    }
}

// The bottom corners differ in height: 20 above the bottom is already a corner on the right, while
// 15 above it on the left is still the plain edge. The last row is only 30 high, so the top-right
// and bottom-right zones overlap at y 8 and the bottom one is found first, with an offset of 30 -
// 8 = 22.
INSTANTIATE_TEST_SUITE_P(
    Cases, Press,
    testing::Values(
        PressCase{"BodyMoves", W, H, 500, 350, true, {}},
        PressCase{"EightFromTopMoves", W, H, 500, 8, true, {}},
        PressCase{"ThreeFromTopResizesTop", W, H, 500, 3, false, {RESIZE_TOP, 0, -3}},
        PressCase{"SixFromTopMovesSoTopOnlyGetsFive", W, H, 500, 6, true, {}},
        PressCase{"RightEdge", W, H, 995, 300, false, {RESIZE_RIGHT, 5, 0}},
        PressCase{"RightEdgeNearBottomIsCorner", W, H, 995, 680, false, {RESIZE_BOTTOMRIGHT, 5, 20}},
        PressCase{"GripFallsIntoBottomRight", W, H, 990, 690, false, {RESIZE_BOTTOMRIGHT, 10, 10}},
        PressCase{"BottomNearRightIsCorner", W, H, 980, 695, false, {RESIZE_BOTTOMRIGHT, 20, 5}},
        PressCase{"LeftEdge", W, H, 4, 300, false, {RESIZE_LEFT, -4, 0}},
        PressCase{"LeftEdgeReachesLowerThanRight", W, H, 4, 685, false, {RESIZE_LEFT, -4, 0}},
        PressCase{"BottomEdge", W, H, 500, 695, false, {RESIZE_BOTTOM, 0, 5}},
        PressCase{"TopRight", W, H, 995, 5, false, {RESIZE_TOPRIGHT, 5, -5}},
        PressCase{"RightEdgeAtTenIsTopRight", W, H, 995, 10, false, {RESIZE_TOPRIGHT, 5, -10}},
        PressCase{"TopLeft", W, H, 5, 5, false, {RESIZE_TOPLEFT, -5, -5}},
        PressCase{"BottomLeft", W, H, 5, 695, false, {RESIZE_BOTTOMLEFT, -5, 5}},
        PressCase{"BelowBodyAboveBottomEdgeIsNothing", W, H, 500, 680, false, {}},
        PressCase{"LowWindowCornerOrderPicksBottomRight", W, 30, 995, 8, false, {RESIZE_BOTTOMRIGHT, 5, 22}}),
    CaseName());

struct CursorCase {
    std::string name;
    int width, height;
    int x, y;
    // Empty where no resize cursor applies, as over the body.
    std::optional<SkinCursor> cursor;
};

class CursorZone : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorZone, LastMatchingZoneWins) {
    const CursorCase& c = GetParam();
    EXPECT_EQ(CursorZoneAt(c.x, c.y, c.width, c.height), c.cursor);
}

// At y 5 the top edge still sets a cursor and at y 8 it no longer does. In the window 30 high, the
// point (995, 8) shows the top-right cursor although a press there resizes from the bottom right.
INSTANTIATE_TEST_SUITE_P(Cases, CursorZone,
                         testing::Values(CursorCase{"Body", W, H, 500, 350, std::nullopt},
                                         CursorCase{"TopEdgeWithinFive", W, H, 500, 5, SkinCursor::SizeNS},
                                         CursorCase{"TopEdgeBelowFive", W, H, 500, 8, std::nullopt},
                                         CursorCase{"RightEdge", W, H, 995, 300, SkinCursor::SizeWE},
                                         CursorCase{"LeftEdge", W, H, 0, 300, SkinCursor::SizeWE},
                                         CursorCase{"BottomEdge", W, H, 500, 695, SkinCursor::SizeNS},
                                         CursorCase{"BottomRight", W, H, 990, 690, SkinCursor::SizeNWSE},
                                         CursorCase{"TopRight", W, H, 995, 5, SkinCursor::SizeNESW},
                                         CursorCase{"BottomLeft", W, H, 5, 695, SkinCursor::SizeNESW},
                                         CursorCase{"TopLeft", W, H, 5, 5, SkinCursor::SizeNWSE},
                                         CursorCase{"LowWindowTopRightWinsOverBottomRight", W, 30, 995, 8,
                                                    SkinCursor::SizeNESW}),
                         CaseName());

// Opposite edges and opposite corners share a cursor, since each shape shows an axis and not a
// direction. RESIZE_NONE gives an empty value.
TEST(CursorOfMode, FollowsTheDraggedEdge) {
    EXPECT_EQ(CursorOfMode(RESIZE_NONE), std::nullopt);
    EXPECT_EQ(CursorOfMode(RESIZE_TOPLEFT), SkinCursor::SizeNWSE);
    EXPECT_EQ(CursorOfMode(RESIZE_TOP), SkinCursor::SizeNS);
    EXPECT_EQ(CursorOfMode(RESIZE_TOPRIGHT), SkinCursor::SizeNESW);
    EXPECT_EQ(CursorOfMode(RESIZE_RIGHT), SkinCursor::SizeWE);
    EXPECT_EQ(CursorOfMode(RESIZE_BOTTOMRIGHT), SkinCursor::SizeNWSE);
    EXPECT_EQ(CursorOfMode(RESIZE_BOTTOM), SkinCursor::SizeNS);
    EXPECT_EQ(CursorOfMode(RESIZE_BOTTOMLEFT), SkinCursor::SizeNESW);
    EXPECT_EQ(CursorOfMode(RESIZE_LEFT), SkinCursor::SizeWE);
}

} // namespace
