/*
 * Compares the segments of rounded rectangle paths with hand-computed lines and arcs.
 */
#include "graphics/RoundRectPath.h"

#include <gtest/gtest.h>

namespace {

TEST(MakeRoundRectPath4, ClockwiseFromTheTopEdgeInsideRightAndBottom) {
    // The right edge is 10 + 100 - 1 = 109. Radii run clockwise from the top left, and an arc's
    // box is twice its radius: radius 2 gives a box at 109 - 4 = 105.
    const GraphicsPath path = MakeRoundRectPath4({10, 20, 100, 50}, 1, 2, 3, 4);
    // R = 109, B = 69.
    const std::vector<PathSegment> expected{
        PathLine{{11, 20}, {107, 20}},   PathArc{{105, 20, 4, 4}, 270, 90}, PathLine{{109, 22}, {109, 66}},
        PathArc{{103, 63, 6, 6}, 0, 90}, PathLine{{106, 69}, {14, 69}},     PathArc{{10, 61, 8, 8}, 90, 90},
        PathLine{{10, 65}, {10, 21}},    PathArc{{10, 20, 2, 2}, 180, 90},
    };
    EXPECT_EQ(path.Segments(), expected);
    EXPECT_TRUE(path.IsClosed());
}

TEST(MakeRoundRectPath, IsTheFourRadiusFigureWithEqualRadii) {
    EXPECT_EQ(MakeRoundRectPath({0, 0, 20, 10}, 4), MakeRoundRectPath4({0, 0, 20, 10}, 4, 4, 4, 4));
}

} // namespace
