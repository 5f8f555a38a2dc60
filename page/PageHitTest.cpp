#include "PageHitTest.h"

#include "PageLayout.h"
#include "data/CalendarDoc.h"

#include <cmath>

namespace {

std::optional<PageHit> HitDay(const CCalendarDoc& doc, const IntRect& page, float x, float y) {
    const CalendarLayout layout = LayoutYearCalendar(page, false);
    for (int m = 0; m < 12; ++m) {
        const RectF& block = layout.blocks[static_cast<std::size_t>(m)];
        if (!Contains(block, x, y))
            continue;
        // The block is a header row over six week rows of seven columns (as DayRect places them).
        const int row = static_cast<int>(std::floor((y - block.Y) / (block.Height / 7))) - 1;
        const int column = static_cast<int>(std::floor((x - block.X) / (block.Width / 7)));
        if (row < 0 || row > 5 || column < 0 || column > 6)
            return std::nullopt;
        const CCalendarMonth& month = doc.Month(m);
        const int day = 7 * row + column - month.LeadDays() + 1;
        if (day < 1 || day > month.DaysInMonth())
            return std::nullopt;
        return PageHit{m, day, -1};
    }
    return std::nullopt;
}

std::optional<PageHit> HitRow(const IntRect& page, float x, float y) {
    const TableLayout layout = LayoutHoursTable(page, false);
    for (int i = 0; i < TOTALS_ROW_COUNT; ++i) {
        if (Contains(layout.Row(i), x, y))
            return PageHit{-1, 0, i};
    }
    return std::nullopt;
}

} // namespace

std::optional<PageHit> HitTestPage(const CCalendarDoc& doc, const IntRect& page, float x, float y) {
    switch (doc.ShownMode()) {
    case DISPLAY_CALENDAR:
        return HitDay(doc, page, x, y);
    case DISPLAY_HOURS:
        return HitRow(page, x, y);
    }
    return std::nullopt;
}

RectF DayRect(const CCalendarDoc& doc, const IntRect& page, int monthIndex, int day) {
    const RectF block = LayoutYearCalendar(page, false).blocks[static_cast<std::size_t>(monthIndex)];
    const int slot = doc.Month(monthIndex).LeadDays() + day - 1;
    const float width = block.Width / 7;
    const float height = block.Height / 7;
    return {block.X + static_cast<float>(slot % 7) * width,
            block.Y + static_cast<float>(slot / 7 + 1) * height, width, height};
}
