#pragma once

#include "CellStyle.h"
#include "Geometry.h"
#include "Graphics.h"

#include <string_view>

// The size of "2010" in the style's font, for sizing year fields; 0 x 0 when the style has no font.
[[nodiscard]] SizeF MeasureYearText(Graphics& graphics, const CellStyle& style);
// The size of the whole text in the style's font; 0 x 0 when the style has no font.
[[nodiscard]] SizeF MeasureCellText(Graphics& graphics, const CellStyle& style, std::u16string_view text);
