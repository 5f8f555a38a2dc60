#include "MonthStyles.h"

#include "graphics/CellFont.h"

namespace {

constexpr int WEEK_ROWS = 6;
constexpr int WEEK_DAYS = 7;

} // namespace

MonthStyles::MonthStyles() : m_dayNames{u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"} {
    m_styles[MONTH_STYLE_BODY].grid = {GRID_ROWS | GRID_COLUMNS, 1, MONTH_GRID_COLOR, WEEK_ROWS, WEEK_DAYS};
    m_styles[MONTH_STYLE_HEADER].grid = {GRID_ALL, 1, MONTH_GRID_COLOR, 1, WEEK_DAYS};
}

MonthStyles::MonthStyles(const FontFactory& fonts) : MonthStyles() {
    SetCellFont(m_styles[MONTH_STYLE_BASE], fonts, MONTH_FONT_FAMILY, MONTH_BASE_FONT_SIZE);
}

CellStyle* MonthStyles::GetStyle(int id) {
    if (id < 0 || id >= MONTH_STYLE_COUNT)
        return nullptr;
    return &m_styles[static_cast<std::size_t>(id)];
}

const CellStyle* MonthStyles::GetStyle(int id) const {
    if (id < 0 || id >= MONTH_STYLE_COUNT)
        return nullptr;
    return &m_styles[static_cast<std::size_t>(id)];
}
