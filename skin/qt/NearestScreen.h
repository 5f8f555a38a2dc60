#pragma once

#include <QRect>
#include <optional>
#include <span>

// Index of the screen a window belongs to: the one it overlaps most, else the one closest to it; -1 when
// there are no screens.
[[nodiscard]] int NearestScreen(std::span<const QRect> screens, const QRect& window);

// The work area (the screen less the task bar) of the screen nearest `window`; none without screens.
[[nodiscard]] std::optional<QRect> NearestWorkArea(const QRect& window);
