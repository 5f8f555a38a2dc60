#pragma once

#include "ResizeZones.h"
#include "graphics/Geometry.h"

#include <optional>

// The root window's new screen rectangle for the pointer at `pointer` (screen coordinates): the dragged
// edges keep their distance to the pointer, the others stay. None when the mode is not a resize or when a
// new width or height would not exceed the minimum (both must, for a corner): that tick changes nothing.
[[nodiscard]] std::optional<IntRect> ResizeStep(const ResizeStart& drag, IntPoint pointer,
                                                const IntRect& root, int minWidth, int minHeight);
