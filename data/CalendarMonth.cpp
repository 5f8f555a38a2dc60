#include "CalendarMonth.h"

#include "CalendarRules.h"
#include "HolidayMatch.h"
#include "LocalDate.h"
#include "PeriodNorms.h"

#include <algorithm>

CCalendarMonth::CCalendarMonth() {
    const LocalDate today = CurrentLocalDate();
    SetMonth(today.month, today.year);
}

bool CCalendarMonth::SetMonth(int month, int year) {
    if (year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > 12)
        return false;
    m_daysInMonth = ::DaysInMonth(year, month);
    m_year = static_cast<std::uint16_t>(year);
    m_month = static_cast<std::uint16_t>(month);

    // Weekday 1 = Sunday .. 7 = Saturday; Tuesday gives 1 lead day, Monday a whole week.
    const int weekday = WeekdayOf(year, month, 1);
    m_leadDays = weekday == MONDAY ? 7 : (weekday + 5) % 7;

    m_prevYear = static_cast<std::uint16_t>(month == 1 ? year - 1 : year);
    m_prevMonth = static_cast<std::uint16_t>(month == 1 ? 12 : month - 1);
    m_firstPrevDay = static_cast<std::uint16_t>(::DaysInMonth(m_prevYear, m_prevMonth) + 1 - m_leadDays);
    m_nextYear = static_cast<std::uint16_t>(month == 12 ? year + 1 : year);
    m_nextMonth = static_cast<std::uint16_t>(month == 12 ? 1 : month + 1);
    m_trailDays = static_cast<std::uint16_t>(GRID_CELLS - m_daysInMonth - m_leadDays);

    m_offDays.clear();
    m_workDays.clear();
    m_shortDays.clear();
    m_awaitedDays.clear();
    return true;
}

void CCalendarMonth::AddRegularDayOff(int column) {
    if (column < 0 || column >= static_cast<int>(m_weekend.size()))
        return;
    m_weekend[static_cast<std::size_t>(column)] = 1;
}

bool CCalendarMonth::Holds(const std::vector<DayRef>& list, int day) const {
    const DayRef wanted{m_year, m_month, static_cast<std::uint16_t>(day)};
    if (day < 0 || day > 0xFFFF)
        return false;
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

bool CCalendarMonth::IsDayOff(int column, int day) const {
    if (m_weekend[static_cast<std::size_t>(column)] == 1)
        return !Holds(m_workDays, day);
    return Holds(m_offDays, day);
}

bool CCalendarMonth::IsShortDay(int day) const {
    return Holds(m_shortDays, day);
}

bool CCalendarMonth::AwaitsDecree(int day) const {
    return Holds(m_awaitedDays, day);
}

void CCalendarMonth::ComputeTotals(CalendarTotals& totals) const {
    // The month's own lists through the period rules the whole program counts by.
    WeekendDays weekend{};
    for (std::size_t column = 0; column < m_weekend.size(); ++column)
        weekend[(column + 1) % 7] = m_weekend[column] == 1;
    std::vector<DayMark> marks;
    const auto add = [&marks](const std::vector<DayRef>& list, bool DayMark::*flag) {
        for (const DayRef& ref : list) {
            const std::optional<std::int32_t> dayNumber = MatchedDayNumber(ref.year, ref.month, ref.day);
            if (!dayNumber)
                continue;
            DayMark mark{*dayNumber, false, false, false};
            mark.*flag = true;
            marks.push_back(mark);
        }
    };
    add(m_workDays, &DayMark::work);
    add(m_offDays, &DayMark::off);
    add(m_shortDays, &DayMark::shortened);
    const DateRange month{{m_year, m_month, 1}, {m_year, m_month, m_daysInMonth}};
    totals = ToCalendarTotals(ComputePeriodNorms(DayClassifier(weekend, std::move(marks)), month));
}
