#pragma once

#include "CellStyle.h"
#include "FontFactory.h"

#include <string_view>

// Replaces the style's font by MakeFont(familyName, sizePoints); returns whether the style holds a font.
bool SetCellFont(CellStyle& style, const FontFactory& fonts, std::string_view familyName, int sizePoints);
// Destroys the style's font, if any.
void ReleaseCellFont(CellStyle& style);
