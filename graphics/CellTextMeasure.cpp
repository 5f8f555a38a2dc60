#include "CellTextMeasure.h"

namespace {

constexpr std::u16string_view YEAR_SAMPLE = u"2010";

} // namespace

SizeF MeasureCellText(Graphics& graphics, const CellStyle& style, std::u16string_view text) {
    if (!style.HasFont())
        return {};
    return graphics.MeasureString(text, *style.font);
}

SizeF MeasureYearText(Graphics& graphics, const CellStyle& style) {
    return MeasureCellText(graphics, style, YEAR_SAMPLE);
}
