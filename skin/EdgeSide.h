#pragma once

#include <cstddef>

// Index of an edge line in the window's colour and width arrays.
enum EdgeSide : std::size_t {
    EDGE_LEFT = 0,
    EDGE_RIGHT = 1,
    EDGE_TOP = 2,
    EDGE_BOTTOM = 3,
};
inline constexpr std::size_t EDGE_COUNT = 4;
