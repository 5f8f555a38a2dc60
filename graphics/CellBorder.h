#pragma once

#include "Argb.h"

#include <cstdint>

// A cell's border: a width of 0 leaves that side out, a radius of 0 gives a square corner. The radii also
// round FILL_RECT backgrounds drawn by DrawCell.
struct CellBorder {
    std::uint16_t widthTop = 0;
    std::uint16_t widthLeft = 0;
    std::uint16_t widthRight = 0;
    std::uint16_t widthBottom = 0;
    std::uint16_t radiusTopLeft = 0;
    std::uint16_t radiusTopRight = 0;
    std::uint16_t radiusBottomRight = 0;
    std::uint16_t radiusBottomLeft = 0;
    ARGB colorTop = 0;
    ARGB colorLeft = 0;
    ARGB colorRight = 0;
    ARGB colorBottom = 0;
    friend bool operator==(const CellBorder&, const CellBorder&) = default;
};
