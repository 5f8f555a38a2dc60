#pragma once

#include <QRect>

inline constexpr int INITIAL_WINDOW_WIDTH = 1200;
inline constexpr int INITIAL_WINDOW_HEIGHT = 800;

// The main window's first rectangle: the whole page readable, never larger than the work area, centred
// on it.
[[nodiscard]] QRect InitialWindowRect(const QRect& workArea);
