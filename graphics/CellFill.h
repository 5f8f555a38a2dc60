#pragma once

#include "Argb.h"

#include <cstdint>

inline constexpr std::uint16_t FILL_NONE = 0;
inline constexpr std::uint16_t FILL_RECT = 1;   // the cell rectangle
inline constexpr std::uint16_t FILL_CIRCLE = 2; // a circle of `radius` centred in the cell

struct CellFill {
    std::uint16_t kind = FILL_NONE;
    std::uint16_t radius = 0;
    ARGB color = 0;
    friend bool operator==(const CellFill&, const CellFill&) = default;
};
