#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The part of the composed window picture that a paint puts on the screen (logical pixels).
struct ScreenCopy {
    QRect source;  // in the picture, whose origin is the root window's top-left corner
    QPoint target; // in this window
    friend bool operator==(const ScreenCopy&, const ScreenCopy&) = default;
};

// `requested` is the area the paint was asked for, in this window's coordinates; `offsetInRoot` is this
// window's position inside the root window. A request from the window's origin copies the whole picture,
// any other only its own area; none when that area is empty or not inside the picture.
[[nodiscard]] std::optional<ScreenCopy> PlanScreenCopy(const QRect& requested, const QSize& picture,
                                                       const QPoint& offsetInRoot);
