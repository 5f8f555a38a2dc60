#include "MonthPainter.h"

#include "graphics/CellDrawing.h"
#include "graphics/GraphicsPath.h"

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

// A rectangle drawn `inset` inside the cell's edges.
void DrawInsetOutline(Graphics& graphics, const Pen& pen, const RectF& cell, float inset) {
    const float left = cell.X + inset;
    const float top = cell.Y + inset;
    const float right = cell.X + cell.Width - inset;
    const float bottom = cell.Y + cell.Height - inset;
    graphics.DrawLine(pen, left, top, right, top);
    graphics.DrawLine(pen, right, top, right, bottom);
    graphics.DrawLine(pen, right, bottom, left, bottom);
    graphics.DrawLine(pen, left, bottom, left, top);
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
    DrawInsetOutline(graphics, pen, cell, inset);
}

// A public holiday's frame just inside its cell, dark enough to stay in grey print.
void DrawHolidayFrame(Graphics& graphics, const RectF& cell) {
    constexpr ARGB FRAME_COLOR = 0xFFA00000;
    const float width = std::max(1.0F, std::min(cell.Width, cell.Height) / 10);
    const Pen pen{FRAME_COLOR, width};
    // Centred on its line, the pen stays clear of the grid on the cell's edges.
    const float inset = width / 2 + std::max(1.0F, width / 2);
    DrawInsetOutline(graphics, pen, cell, inset);
}

// A day moved from another date, worked or off: a dark corner at the top right, clear of the number.
void DrawMovedCorner(Graphics& graphics, const RectF& cell) {
    constexpr ARGB CORNER_COLOR = 0xFF404040;
    constexpr float CORNER_SIDE = 0.34F; // of the cell's shorter side
    const float side = CORNER_SIDE * std::min(cell.Width, cell.Height);
    const float right = cell.X + cell.Width - 1;
    const float top = cell.Y + 1;
    GraphicsPath corner;
    corner.AddLine(right - side, top, right, top);
    corner.AddLine(right, top, right, top + side);
    corner.CloseFigure();
    graphics.FillPath(SolidBrush{CORNER_COLOR}, corner);
}

// A shortened day: a dark bar along the foot of its cell, as if the day ended early.
void DrawShortBar(Graphics& graphics, const RectF& cell) {
    constexpr ARGB BAR_COLOR = 0xFF806000;
    const float height = std::max(1.0F, std::min(cell.Width, cell.Height) / 6);
    graphics.FillRectangle(SolidBrush{BAR_COLOR},
                           RectF{cell.X + 1, cell.Y + cell.Height - 1 - height, cell.Width - 2, height});
}

const CellStyle& KindStyle(const MonthStyles& styles, PageDay kind) {
    if (IsDayOffLook(kind))
        return *styles.GetStyle(MONTH_STYLE_DAYOFF);
    return *styles.GetStyle(kind == PageDay::Short ? MONTH_STYLE_SHORTDAY : MONTH_STYLE_WORKDAY);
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

void DrawMonth(Graphics& graphics, const RectF& rect, const CCalendarMonth& month, const MonthStyles& styles,
               const MonthLooks* looks) {
    const float cellWidth = rect.Width / WEEK_DAYS;
    const float cellHeight = rect.Height / GRID_ROWS_WITH_HEADER;
    DrawWeekdayHeader(graphics, {rect.X, rect.Y, rect.Width, cellHeight}, month, styles);

    const CellStyle& body = *styles.GetStyle(MONTH_STYLE_BODY);
    const RectF bodyRect{rect.X, rect.Y + cellHeight, rect.Width, rect.Height - cellHeight};
    FillCellShape(graphics, bodyRect, body.fill);

    const CellStyle& prev = *styles.GetStyle(MONTH_STYLE_PREV);
    const CellStyle& next = *styles.GetStyle(MONTH_STYLE_NEXT);
    const Font* fallback =
        FirstFont(*styles.GetStyle(MONTH_STYLE_WORKDAY), *styles.GetStyle(MONTH_STYLE_BASE));
    const MonthLooks ownLooks = looks != nullptr ? MonthLooks{} : MonthDayLooks(month, nullptr);
    const MonthLooks& dayLooks = looks != nullptr ? *looks : ownLooks;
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
        DrawDay(graphics, cell, styles, dayLooks[static_cast<std::size_t>(day - 1)], {text, fallback});
    }

    DrawCellGrid(graphics, bodyRect, body.grid);
    DrawCellBorder(graphics, bodyRect, body.border);
}

void DrawDay(Graphics& graphics, const RectF& cell, const MonthStyles& styles, DayLook look,
             const DayNumber& number) {
    const CellStyle& workday = *styles.GetStyle(MONTH_STYLE_WORKDAY);
    const CellStyle& style = KindStyle(styles, look.kind);
    DrawCell(graphics, cell, style);
    if (styles.m_markKinds) {
        if (look.kind == PageDay::Holiday)
            DrawHolidayFrame(graphics, cell);
        else if (look.kind == PageDay::Transfer || look.kind == PageDay::MovedDayOff)
            DrawMovedCorner(graphics, cell);
        else if (look.kind == PageDay::Short)
            DrawShortBar(graphics, cell);
    }
    if (look.awaited)
        DrawAwaitedHatch(graphics, cell);
    // A style without a font of its own shows the working day's text, even when its box is hidden.
    const CellStyle& text = style.HasFont() ? style : workday;
    if (!style.visible && (style.HasFont() || &style == &workday))
        return;
    std::u16string digits(number.digits);
    if (look.kind == PageDay::Short && styles.m_markShortDays)
        digits += u'*';
    if (number.forced == nullptr) {
        DrawCellText(graphics, cell, text, digits, number.fallback);
        return;
    }
    StringFormat centred;
    centred.alignment = StringAlignment::Center;
    centred.lineAlignment = StringAlignment::Center;
    centred.flags = STRING_FORMAT_NO_WRAP;
    graphics.DrawString(digits, *number.forced, cell, centred, SolidBrush{text.textColor});
}
