#include "PageSelection.h"

#include "data/CalendarRules.h"
#include "data/CalendarTotals.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int WEEK = 7;

// `date` kept within `year`: before it the first day, after it the last.
CivilDate WithinYear(const CivilDate& date, int year) {
    if (date.year < year)
        return {year, 1, 1};
    if (date.year > year)
        return {year, 12, 31};
    return date;
}

// The same day `months` months away (the month's last when it is shorter), kept within `year`.
CivilDate MonthAway(const CivilDate& date, int months, int year) {
    const int month = date.month + months;
    if (month < 1)
        return {year, 1, 1};
    if (month > 12)
        return {year, 12, 31};
    return {date.year, month, std::min(date.day, DaysInMonth(date.year, month))};
}

} // namespace

bool PageSelection::SelectDays(const CivilDate& anchor, const CivilDate& end) {
    m_anchor = anchor;
    const DateRange range = anchor < end ? DateRange{anchor, end} : DateRange{end, anchor};
    if (m_days == range)
        return false;
    m_days = range;
    return true;
}

bool PageSelection::SelectRows(int anchor, int end) {
    m_rowAnchor = anchor;
    const RowRange rows{std::min(anchor, end), std::max(anchor, end)};
    if (m_rows == rows)
        return false;
    m_rows = rows;
    return true;
}

SelectionStep PageSelection::PressDay(const CivilDate& day, bool extend) {
    m_cursor = day;
    m_dragging = true;
    return {true, SelectDays(extend && m_days ? m_anchor : day, day), false};
}

SelectionStep PageSelection::DragTo(const CivilDate& day) {
    if (!m_dragging)
        return {};
    m_cursor = day;
    return {true, SelectDays(m_anchor, day), false};
}

bool PageSelection::Release() {
    return std::exchange(m_dragging, false);
}

SelectionStep PageSelection::PressRow(int row, bool extend) {
    m_rowCursor = row;
    return {true, SelectRows(extend && m_rows ? m_rowAnchor : row, row), false};
}

SelectionStep PageSelection::Key(SelectionKey key, bool extend, DisplayMode mode, int year) {
    if (key == SelectionKey::All) {
        const bool changed = mode == DISPLAY_CALENDAR ? SelectDays({year, 1, 1}, {year, 12, 31})
                                                      : SelectRows(0, TOTALS_ROW_COUNT - 1);
        return {true, changed, false};
    }
    if (key == SelectionKey::Space && extend)
        return {};
    return mode == DISPLAY_CALENDAR ? DayKey(key, extend, year) : RowKey(key, extend);
}

SelectionStep PageSelection::DayKey(SelectionKey key, bool extend, int year) {
    int step = 0;
    switch (key) {
    case SelectionKey::Left:
        step = -1;
        break;
    case SelectionKey::Right:
        step = 1;
        break;
    case SelectionKey::Up:
        step = -WEEK;
        break;
    case SelectionKey::Down:
        step = WEEK;
        break;
    case SelectionKey::Space: // the day under the cursor alone
        return {true, m_cursor && SelectDays(*m_cursor, *m_cursor), false};
    case SelectionKey::All:
        return {};
    case SelectionKey::PreviousMonth:
    case SelectionKey::NextMonth:
        break;
    }
    const CivilDate from = m_cursor.value_or(CivilDate{year, 1, 1});
    // PageUp and PageDown change the year; the arrows and the month keys stop at its ends.
    if (key == SelectionKey::PreviousMonth || key == SelectionKey::NextMonth)
        m_cursor = MonthAway(from, key == SelectionKey::NextMonth ? 1 : -1, year);
    else
        m_cursor = WithinYear(AddDays(from, step), year);
    const bool changed = extend && SelectDays(m_days ? m_anchor : from, *m_cursor);
    return {true, changed, true};
}

SelectionStep PageSelection::RowKey(SelectionKey key, bool extend) {
    int step = 0;
    switch (key) {
    case SelectionKey::Up:
        step = -1;
        break;
    case SelectionKey::Down:
        step = 1;
        break;
    case SelectionKey::Space: // the row under the cursor alone
        return {true, m_rowCursor >= 0 && SelectRows(m_rowCursor, m_rowCursor), false};
    case SelectionKey::Left:
    case SelectionKey::Right:
    case SelectionKey::All:
    case SelectionKey::PreviousMonth:
    case SelectionKey::NextMonth:
        return {};
    }
    const int from = std::max(m_rowCursor, 0);
    m_rowCursor = std::clamp(from + step, 0, TOTALS_ROW_COUNT - 1);
    const bool changed = extend && SelectRows(m_rows ? m_rowAnchor : from, m_rowCursor);
    return {true, changed, true};
}

bool PageSelection::Clear() {
    m_dragging = false;
    if (!m_days && !m_rows)
        return false;
    m_days.reset();
    m_rows.reset();
    return true;
}

bool PageSelection::FollowYear(int year) {
    if (!m_cursor || m_cursor->year == year)
        return false;
    m_cursor = CivilDate{year, m_cursor->month, std::min(m_cursor->day, DaysInMonth(year, m_cursor->month))};
    return true;
}

void PageSelection::StartCursor(int year, const CivilDate& today) {
    if (!m_cursor || m_cursor->year != year) {
        if (m_days && m_days->from.year == year)
            m_cursor = m_days->from;
        else if (today.year == year)
            m_cursor = today;
        else
            m_cursor = CivilDate{year, 1, 1};
    }
    if (m_rowCursor < 0)
        m_rowCursor = m_rows ? m_rows->first : 0;
}

int PageSelection::CursorItem(DisplayMode mode, int year) const {
    if (mode == DISPLAY_HOURS)
        return m_rowCursor;
    if (!m_cursor || m_cursor->year != year)
        return -1;
    return DayNumberOf(*m_cursor) - DayNumberOf({year, 1, 1});
}
