#pragma once

#include "graphics/Argb.h"

// Contrast of colours as people read it: the relative luminance and contrast ratio of WCAG 2, alpha ignored.

[[nodiscard]] double RelativeLuminance(ARGB color);
// 1 for the same luminance up to 21 for black on white, whichever of the two is lighter.
[[nodiscard]] double ContrastRatio(ARGB a, ARGB b);
// `color` darkened, its hue kept, just far enough to reach `ratio` against the lighter `background`; the
// colour itself when it already does.
[[nodiscard]] ARGB DarkenedToContrast(ARGB color, ARGB background, double ratio);
