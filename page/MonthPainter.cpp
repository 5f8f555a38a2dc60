#include "MonthPainter.h"

#include "graphics/CellDrawing.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int WEEK_DAYS = 7;
constexpr int GRID_ROWS_WITH_HEADER = 7;
constexpr int WEEK_ROWS = 6;

// Two characters whatever the number: a space stands for a missing tens digit.
std::array<char16_t, 2> DayText(int day) {
    const int tens = day / 10;
    return {tens == 0 ? u' ' : static_cast<char16_t>(u'0' + tens), static_cast<char16_t>(u'0' + day % 10)};
}

const Font* FontOrNull(const CellStyle& style) {
    return style.HasFont() ? style.font.get() : nullptr;
}

const Font* FirstFont(const CellStyle& preferred, const CellStyle& otherwise) {
    return preferred.HasFont() ? preferred.font.get() : FontOrNull(otherwise);
}

// A day off or a shortened day: its own style, or without a font of its own, its box with a working
// day's text.
void DrawMarkedDay(Graphics& graphics, const RectF& cell, const CellStyle& marked, const CellStyle& workday,
                   std::u16string_view text, const Font* fallback) {
    if (marked.HasFont()) {
        DrawCellEx(graphics, cell, marked, text, fallback);
        return;
    }
    DrawCell(graphics, cell, marked);
    DrawCellText(graphics, cell, workday, text, fallback);
}

// Thin diagonal strokes over a public holiday that awaits its year's decree: neither a working day's
// plain cell nor a day off's colour, and the digits stay readable over them.
void DrawAwaitedHatch(Graphics& graphics, const RectF& cell) {
    constexpr ARGB HATCH_COLOR = 0xB0D04040;
    constexpr int STROKES = 4;
    const Pen pen{HATCH_COLOR, std::max(1.0F, cell.Height / 16)};
    const float step = (cell.Width + cell.Height) / (STROKES + 1);
    // Strokes rise to the right: from (X + d, bottom) by (t, -t), clipped to the cell.
    for (int k = 1; k <= STROKES; ++k) {
        const float d = static_cast<float>(k) * step - cell.Height;
        const float from = std::max(0.0F, -d);
        const float to = std::min(cell.Height, cell.Width - d);
        if (to <= from)
            continue;
        const float bottom = cell.Y + cell.Height;
        graphics.DrawLine(pen, cell.X + d + from, bottom - from, cell.X + d + to, bottom - to);
    }
    // And an outline just inside the cell, so that the day reads as marked even where strokes are thin.
    const float inset = pen.width;
    const float left = cell.X + inset;
    const float top = cell.Y + inset;
    const float right = cell.X + cell.Width - inset;
    const float bottom = cell.Y + cell.Height - inset;
    graphics.DrawLine(pen, left, top, right, top);
    graphics.DrawLine(pen, right, top, right, bottom);
    graphics.DrawLine(pen, right, bottom, left, bottom);
    graphics.DrawLine(pen, left, bottom, left, top);
}

} // namespace

void DrawWeekdayHeader(Graphics& graphics, const RectF& rect, const CCalendarMonth& month,
                       const MonthStyles& styles) {
    const CellStyle& header = *styles.GetStyle(MONTH_STYLE_HEADER);
    if (!header.visible)
        return;
    DrawCell(graphics, rect, header);
    const Font* captionFont = FirstFont(header, *styles.GetStyle(MONTH_STYLE_BASE));
    const CellStyle& headerOff = *styles.GetStyle(MONTH_STYLE_HEADER_OFF);
    const float width = rect.Width / WEEK_DAYS;
    for (int c = 0; c < WEEK_DAYS; ++c) {
        const RectF cell{rect.X + static_cast<float>(c) * rect.Width / WEEK_DAYS, rect.Y, width, rect.Height};
        const std::u16string_view caption =
            std::u16string_view(styles.m_dayNames[static_cast<std::size_t>(c)]).substr(0, 2);
        if (month.RegularDaysOff()[static_cast<std::size_t>(c)])
            DrawCellEx(graphics, cell, headerOff, caption, captionFont);
        else
            DrawCellText(graphics, cell, header, caption, captionFont);
    }
}

void DrawMonth(Graphics& graphics, const RectF& rect, const CCalendarMonth& month,
               const MonthStyles& styles) {
    const float cellWidth = rect.Width / WEEK_DAYS;
    const float cellHeight = rect.Height / GRID_ROWS_WITH_HEADER;
    DrawWeekdayHeader(graphics, {rect.X, rect.Y, rect.Width, cellHeight}, month, styles);

    const CellStyle& body = *styles.GetStyle(MONTH_STYLE_BODY);
    const RectF bodyRect{rect.X, rect.Y + cellHeight, rect.Width, rect.Height - cellHeight};
    FillCellShape(graphics, bodyRect, body.fill);

    const CellStyle& workday = *styles.GetStyle(MONTH_STYLE_WORKDAY);
    const CellStyle& prev = *styles.GetStyle(MONTH_STYLE_PREV);
    const CellStyle& next = *styles.GetStyle(MONTH_STYLE_NEXT);
    const CellStyle& dayOff = *styles.GetStyle(MONTH_STYLE_DAYOFF);
    const CellStyle& shortDay = *styles.GetStyle(MONTH_STYLE_SHORTDAY);
    const Font* fallback = FirstFont(workday, *styles.GetStyle(MONTH_STYLE_BASE));
    const int firstDay = month.LeadDays();
    const int firstNext = month.LeadDays() + month.DaysInMonth();

    int day = month.FirstPrevDay();
    for (int i = 0; i < WEEK_ROWS * WEEK_DAYS; ++i, ++day) {
        if (i == firstDay || i == firstNext)
            day = 1;
        const int row = i / WEEK_DAYS;
        const int column = i % WEEK_DAYS;
        const RectF cell{rect.X + static_cast<float>(column) * cellWidth,
                         rect.Y + static_cast<float>(row + 1) * cellHeight, cellWidth, cellHeight};
        const std::array<char16_t, 2> digits = DayText(day);
        const std::u16string_view text(digits.data(), digits.size());
        if (i < firstDay || i >= firstNext) {
            const CellStyle& neighbour = i < firstDay ? prev : next;
            if (neighbour.visible)
                DrawCellEx(graphics, cell, neighbour, text, fallback);
            continue;
        }
        if (month.AwaitsDecree(day)) {
            const CellStyle& style = month.IsDayOff(column, day) && dayOff.HasFont() ? dayOff : workday;
            DrawCell(graphics, cell, month.IsDayOff(column, day) ? dayOff : workday);
            DrawAwaitedHatch(graphics, cell);
            DrawCellText(graphics, cell, style, text, fallback);
        } else if (month.IsDayOff(column, day))
            DrawMarkedDay(graphics, cell, dayOff, workday, text, fallback);
        else if (month.IsShortDay(day) && styles.m_markShortDays)
            DrawMarkedDay(graphics, cell, shortDay, workday, std::u16string{digits[0], digits[1], u'*'},
                          fallback);
        else if (month.IsShortDay(day))
            DrawMarkedDay(graphics, cell, shortDay, workday, text, fallback);
        else
            DrawCellEx(graphics, cell, workday, text, fallback);
    }

    DrawCellGrid(graphics, bodyRect, body.grid);
    DrawCellBorder(graphics, bodyRect, body.border);
}
