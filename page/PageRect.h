#pragma once

// The integer rectangle the page is laid out in: the view's client area on screen, the printable area
// less its margins (in hundredths of an inch) on paper.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    friend bool operator==(const PageRect&, const PageRect&) = default;
};
