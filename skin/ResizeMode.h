#pragma once

// Edge or corner dragged by a resize, numbered clockwise from the top-left corner.
enum ResizeMode : int {
    RESIZE_NONE = 0,
    RESIZE_TOPLEFT = 1,
    RESIZE_TOP = 2,
    RESIZE_TOPRIGHT = 3,
    RESIZE_RIGHT = 4,
    RESIZE_BOTTOMRIGHT = 5,
    RESIZE_BOTTOM = 6,
    RESIZE_BOTTOMLEFT = 7,
    RESIZE_LEFT = 8,
};
