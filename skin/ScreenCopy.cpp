#include "ScreenCopy.h"

std::optional<ScreenCopy> PlanScreenCopy(const QRect& requested, const QSize& picture,
                                         const QPoint& offsetInRoot) {
    const QRect whole(QPoint(0, 0), picture);
    if (requested.topLeft() == QPoint(0, 0))
        return ScreenCopy{whole, -offsetInRoot};
    const QRect area = requested.translated(offsetInRoot);
    if (area.isEmpty() || !whole.contains(area))
        return std::nullopt;
    return ScreenCopy{area, requested.topLeft()};
}
