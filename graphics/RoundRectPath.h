#pragma once

#include "Geometry.h"
#include "GraphicsPath.h"

// A closed rounded rectangle whose outer edges are x = X, x = X + Width - 1, y = Y, y = Y + Height - 1,
// clockwise from the top edge; a radius of 0 gives a square corner.
[[nodiscard]] GraphicsPath MakeRoundRectPath4(const RectF& rect, float radiusTopLeft, float radiusTopRight,
                                              float radiusBottomRight, float radiusBottomLeft);
[[nodiscard]] GraphicsPath MakeRoundRectPath(const RectF& rect, float radius);
