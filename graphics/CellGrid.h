#pragma once

#include "Argb.h"

#include <cstdint>

inline constexpr std::uint16_t GRID_ROWS = 0x1;    // horizontal lines between `rows` equal bands
inline constexpr std::uint16_t GRID_COLUMNS = 0x2; // vertical lines between `columns` equal bands
inline constexpr std::uint16_t GRID_ALL = 0x7; // both, and the outer frame (only this exact mode draws it)

// Lines inside a cell.
struct CellGrid {
    std::uint16_t mode = 0;
    std::uint16_t penWidth = 0;
    ARGB color = 0;
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    friend bool operator==(const CellGrid&, const CellGrid&) = default;
};
