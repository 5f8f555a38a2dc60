#pragma once

#include "Argb.h"
#include "CellBorder.h"
#include "CellFill.h"
#include "CellGrid.h"
#include "Font.h"

#include <cstdint>
#include <memory>

// Text layout flags of a cell; other bits have no effect.
inline constexpr std::uint16_t CELL_TEXT_HCENTER = 0x01;
inline constexpr std::uint16_t CELL_TEXT_RIGHT = 0x02; // wins over HCENTER
inline constexpr std::uint16_t CELL_TEXT_VCENTER = 0x04;
inline constexpr std::uint16_t CELL_TEXT_BOTTOM = 0x08; // wins over VCENTER
inline constexpr std::uint16_t CELL_TEXT_NOWRAP = 0x20; // one line, cut with "…"

inline constexpr ARGB CELL_DEFAULT_TEXT_COLOR = 0xFF000000;

// The style of a styled box: fill, grid, border and inset, aligned text. Owns its font; the defaults
// draw centred black text and nothing else.
struct CellStyle {
    std::uint16_t flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER;
    std::int32_t padLeft = 0;
    std::int32_t padTop = 0;
    std::int32_t padRight = 0;
    std::int32_t padBottom = 0;
    ARGB textColor = CELL_DEFAULT_TEXT_COLOR;
    std::unique_ptr<Font> font; // set by SetCellFont
    CellGrid grid;
    CellBorder border;
    CellFill fill;
    bool visible = true; // false: the cell is not drawn at all

    [[nodiscard]] bool HasFont() const { return font != nullptr; }
};
