/*
 * Pins how a float rectangle becomes integer pixel edges.
 */
#include "graphics/Geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, PixelRectRoundsEachEdgeToTheNearestLine) {
    // Right is 20.7 + 80.6 = 101.3, so 101.
    EXPECT_EQ(PixelRect({20.7F, 44.2F, 80.6F, 28}), (IntRect{21, 44, 101, 72}));
    EXPECT_EQ(PixelRect({99.5F, 10.49F, 0.4F, 0.02F}), (IntRect{100, 10, 100, 11}));
    EXPECT_EQ(PixelRect({}), IntRect{});
}
