#pragma once

// Float geometry of the drawing surface: x to the right, y downwards, in the target's units.
struct PointF {
    float X = 0;
    float Y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct SizeF {
    float Width = 0;
    float Height = 0;
    friend bool operator==(const SizeF&, const SizeF&) = default;
};

struct RectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

// A point is inside when X <= x < X + Width and Y <= y < Y + Height.
[[nodiscard]] constexpr bool Contains(const RectF& rect, float x, float y) {
    return rect.X <= x && x < rect.X + rect.Width && rect.Y <= y && y < rect.Y + rect.Height;
}
