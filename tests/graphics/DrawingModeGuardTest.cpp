/*
 * Checks that the smoothing and interpolation guards put a mode in force for their scope and bring
 * the earlier one back at its end, by reading the modes of a recording surface inside, between and
 * after nested scopes.
 */
#include "graphics/DrawingModeGuard.h"

#include "recording/RecordingGraphics.h"

#include <gtest/gtest.h>

// Nested guards each put back what was in force when they began, whatever the inner scope set.
TEST(DrawingModeGuard, NestedScopesRestoreTheirOwnMode) {
    RecordingGraphics graphics;
    graphics.SetSmoothingMode(SmoothingMode::None);
    graphics.SetInterpolationMode(InterpolationMode::NearestNeighbor);
    {
        const SmoothingModeGuard outer(graphics, SmoothingMode::HighQuality);
        const InterpolationModeGuard smooth(graphics, InterpolationMode::HighQualityBilinear);
        {
            const SmoothingModeGuard inner(graphics, SmoothingMode::None);
            EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
            // Changing the mode behind the inner guard shows that it restores the HighQuality it
            // found.
            graphics.SetSmoothingMode(SmoothingMode::AntiAlias);
        }
        EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::HighQuality);
        EXPECT_EQ(graphics.GetInterpolationMode(), InterpolationMode::HighQualityBilinear);
    }
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
    EXPECT_EQ(graphics.GetInterpolationMode(), InterpolationMode::NearestNeighbor);
}
