#pragma once

#include "graphics/CellStyle.h"
#include "graphics/FontFactory.h"

// The tool band's note, its problem tone and its action link, on the band over the window's picture: at
// least 4.5:1 against it, as text people must read.
inline constexpr ARGB NOTE_COLOR = 0xFF4A4A4A;
inline constexpr ARGB NOTE_PROBLEM_COLOR = 0xFF9A1F19;
inline constexpr ARGB NOTE_ACTION_COLOR = 0xFF174F99;

// The seven cell styles of the header, made fresh for each paint; their fonts go with them.
struct HeaderStyles {
    CellStyle band;
    CellStyle printLabel;
    CellStyle content;
    CellStyle inactiveTab;
    CellStyle activeTab;
    CellStyle year;
    CellStyle currentYear;
};

[[nodiscard]] HeaderStyles MakeHeaderStyles(const FontFactory& fonts, bool printHover);
