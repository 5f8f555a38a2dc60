#include "ViewMonthStyles.h"

#include "graphics/CellFont.h"

namespace {

constexpr int LAST_STYLED_ID = 11; // style 12 keeps the month's own values
constexpr ARGB TEXT_COLOR = 0xFF1E1E1E;
constexpr ARGB DAYOFF_FILL = 0xFFFFC8C8;
constexpr ARGB DAYOFF_TEXT = 0xFFFF0000;
constexpr ARGB SHORTDAY_FILL = 0xFFFAF0C8;
constexpr ARGB HEADER_OFF_TEXT = 0xFFC86464;
constexpr ARGB NEIGHBOUR_TEXT = 0xFFC8C8C8;
constexpr int HEADER_SIZE_DROP = 2;

} // namespace

void ApplyViewMonthColors(MonthStyles& styles) {
    for (int id = 0; id <= LAST_STYLED_ID; ++id)
        styles.GetStyle(id)->flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER;
    for (int id = 0; id <= LAST_STYLED_ID; ++id)
        styles.GetStyle(id)->textColor = TEXT_COLOR;
    CellStyle& dayOff = *styles.GetStyle(MONTH_STYLE_DAYOFF);
    dayOff.fill = {FILL_RECT, 0, DAYOFF_FILL};
    dayOff.textColor = DAYOFF_TEXT;
    styles.GetStyle(MONTH_STYLE_SHORTDAY)->fill = {FILL_RECT, 0, SHORTDAY_FILL};
    styles.GetStyle(MONTH_STYLE_HEADER_OFF)->textColor = HEADER_OFF_TEXT;
    styles.GetStyle(MONTH_STYLE_PREV)->textColor = NEIGHBOUR_TEXT;
    styles.GetStyle(MONTH_STYLE_NEXT)->textColor = NEIGHBOUR_TEXT;
}

void SetMonthDayFonts(MonthStyles& styles, const FontFactory& fonts, std::string_view familyName,
                      int daySize) {
    SetCellFont(*styles.GetStyle(MONTH_STYLE_BASE), fonts, familyName, daySize);
    SetCellFont(*styles.GetStyle(MONTH_STYLE_DAYOFF), fonts, familyName, daySize);
    SetCellFont(*styles.GetStyle(MONTH_STYLE_HEADER), fonts, familyName, daySize - HEADER_SIZE_DROP);
    SetCellFont(*styles.GetStyle(MONTH_STYLE_HEADER_OFF), fonts, familyName, daySize - HEADER_SIZE_DROP);
}
