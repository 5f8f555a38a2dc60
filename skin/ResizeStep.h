#pragma once

#include "ResizeZones.h"
#include "WindowRect.h"

#include <QPoint>
#include <optional>

// The root window's new screen rectangle for the pointer at `pointer` (screen coordinates): the dragged
// edges keep their distance to the pointer, the others stay. None when the mode is not a resize or when a
// new width or height would not exceed the minimum (both must, for a corner): that tick changes nothing.
[[nodiscard]] std::optional<WindowRect> ResizeStep(const ResizeStart& drag, const QPoint& pointer,
                                                   const WindowRect& root, int minWidth, int minHeight);
