#pragma once

#include <QRect>

// A rectangle as the window code states it: left, top and an exclusive right and bottom, in pixels.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

[[nodiscard]] inline QRect ToQRect(const WindowRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

[[nodiscard]] inline WindowRect ToWindowRect(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}
