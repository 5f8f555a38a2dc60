#include "CellFont.h"

#include "MakeFont.h"

bool SetCellFont(CellStyle& style, const FontFactory& fonts, std::string_view familyName, int sizePoints) {
    ReleaseCellFont(style);
    style.font = MakeFont(fonts, familyName, static_cast<float>(sizePoints));
    return style.HasFont();
}

void ReleaseCellFont(CellStyle& style) {
    style.font.reset();
}
