#pragma once

#include <cmath>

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

// An integer rectangle: left and top inside, right and bottom just outside, in the target's units (pixels on
// screen, hundredths of an inch on paper).
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

struct IntPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

[[nodiscard]] constexpr RectF ToRectF(const IntRect& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.Width()),
            static_cast<float>(r.Height())};
}

// A point is inside when X <= x < X + Width and Y <= y < Y + Height.
[[nodiscard]] constexpr bool Contains(const RectF& rect, float x, float y) {
    return rect.X <= x && x < rect.X + rect.Width && rect.Y <= y && y < rect.Y + rect.Height;
}

// The rectangle in whole pixels, each edge rounded to the nearest pixel line: a pixel belongs to it when
// more than half of it is inside, and rectangles that touch stay touching. The one rounding of the window:
// hit tests, repaints, focus rings and assistive technology all use it.
[[nodiscard]] inline IntRect PixelRect(const RectF& rect) {
    const auto line = [](float at) { return static_cast<int>(std::lround(at)); };
    return {line(rect.X), line(rect.Y), line(rect.X + rect.Width), line(rect.Y + rect.Height)};
}
