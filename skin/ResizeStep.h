#pragma once

#include "WindowRect.h"

#include <QPoint>
#include <optional>

// The drag a resize keeps: its mode and the pointer-to-edge offsets recorded at the press.
struct ResizeDrag {
    int mode = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// The root window's new screen rectangle for the pointer at `pointer` (screen coordinates): the dragged
// edges keep their distance to the pointer, the others stay. None when the mode is not a resize or when a
// new width or height would not exceed the minimum (both must, for a corner): that tick changes nothing.
[[nodiscard]] std::optional<WindowRect> ResizeStep(const ResizeDrag& drag, const QPoint& pointer,
                                                   const WindowRect& root, int minWidth, int minHeight);
