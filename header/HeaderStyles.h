#pragma once

#include "graphics/CellStyle.h"
#include "graphics/FontFactory.h"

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
