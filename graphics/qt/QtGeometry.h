#pragma once

#include "graphics/Geometry.h"

#include <QPoint>
#include <QRect>
#include <QRectF>

// The drawing layer's integer geometry to and from Qt's.
[[nodiscard]] inline QRect ToQRect(const IntRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

[[nodiscard]] inline QRectF ToQRectF(const RectF& r) {
    return {r.X, r.Y, r.Width, r.Height};
}

[[nodiscard]] inline IntRect ToIntRect(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

[[nodiscard]] inline IntPoint ToIntPoint(const QPoint& p) {
    return {p.x(), p.y()};
}
