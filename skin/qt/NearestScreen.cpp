#include "NearestScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    if (overlap.isEmpty())
        return 0;
    return static_cast<std::int64_t>(overlap.width()) * overlap.height();
}

// Squared distance between two rectangles (0 when they touch or overlap).
std::int64_t Distance2(const QRect& a, const QRect& b) {
    const auto gap = [](int lowA, int highA, int lowB, int highB) -> std::int64_t {
        if (highA < lowB)
            return lowB - highA;
        if (highB < lowA)
            return lowA - highB;
        return 0;
    };
    const std::int64_t dx = gap(a.left(), a.right(), b.left(), b.right());
    const std::int64_t dy = gap(a.top(), a.bottom(), b.top(), b.bottom());
    return dx * dx + dy * dy;
}

} // namespace

int NearestScreen(std::span<const QRect> screens, const QRect& window) {
    int best = -1;
    std::int64_t bestOverlap = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::int64_t overlap = OverlapArea(screens[i], window);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = static_cast<int>(i);
        }
    }
    if (best >= 0)
        return best;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::int64_t distance = Distance2(screens[i], window);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::optional<QRect> NearestWorkArea(const QRect& window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<QRect> areas;
    areas.reserve(static_cast<std::size_t>(screens.size()));
    for (const QScreen* screen : screens)
        areas.push_back(screen->geometry());
    const int nearest = NearestScreen(areas, window);
    if (nearest < 0)
        return std::nullopt;
    return screens[nearest]->availableGeometry();
}
