#pragma once

#include "ResizeMode.h"

#include <optional>

// The pointer shapes of the skinned window.
enum class SkinCursor {
    Hand,
    SizeNS,
    SizeWE,
    SizeNESW,
    SizeNWSE,
};

// Zone widths in pixels from the window's edges.
inline constexpr int SKIN_EDGE_ZONE = 10;   // edges and corners
inline constexpr int SKIN_CORNER_ZONE = 25; // the bottom-right corner, and what the right edge leaves it
inline constexpr int SKIN_DRAG_TOP = 5;     // the body reaches this close to the top edge

// A press here moves the window (W x H is the window's size, x and y relative to its top-left corner).
[[nodiscard]] bool IsInDragZone(int x, int y, int width, int height);

// The resize a press starts, with the pointer-to-edge offsets it keeps while dragging.
struct ResizeStart {
    ResizeMode mode = RESIZE_NONE;
    int offsetX = 0;
    int offsetY = 0;
    friend bool operator==(const ResizeStart&, const ResizeStart&) = default;
};
// The first resize zone containing the press; RESIZE_NONE when there is none. Callers test the drag zone
// first, so the top edge only gets what the body leaves.
[[nodiscard]] ResizeStart ResizeZoneAt(int x, int y, int width, int height);

// The resize cursor of a hovered point: every zone is tried in order and the last match wins.
[[nodiscard]] std::optional<SkinCursor> CursorZoneAt(int x, int y, int width, int height);
// The cursor shown while a resize of this mode runs; none for RESIZE_NONE.
[[nodiscard]] std::optional<SkinCursor> CursorOfMode(ResizeMode mode);
