#pragma once

#include <cmath>
#include <cstdint>

// What the page set-up needs to know of a printer: the printable area in device pixels and millimetres,
// and the resolution.
struct PrinterMetrics {
    int dpiX = 0;        // device pixels per inch across
    int dpiY = 0;        // and down
    int widthPixels = 0; // printable area in device pixels
    int heightPixels = 0;
    int widthMm = 0; // printable area in millimetres
    int heightMm = 0;
};

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
[[nodiscard]] constexpr int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c > 0 ? c : -c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

static_assert(MulDiv(4960, 100, 600) == 827 && MulDiv(7016, 100, 600) == 1169);
