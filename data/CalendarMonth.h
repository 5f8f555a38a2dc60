#pragma once

#include "CalendarTotals.h"

#include <array>
#include <cstdint>
#include <vector>

struct DayRef {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    friend bool operator==(const DayRef&, const DayRef&) = default;
};

// One month of the shown year on a grid of six weeks of seven days, Monday first, with the end of the
// previous month before it and the start of the next after it, and the rules that make each of its days
// a working day, a shortened working day or a day off. Its painting state lives in the graphics layer.
class CCalendarMonth {
public:
    static constexpr int GRID_CELLS = 42;
    static constexpr int MIN_YEAR = 1900;
    static constexpr int MAX_YEAR = 3000;

    // Shows the current local month until the document sets its year.
    CCalendarMonth();

    // False, with nothing changed, for a month outside 1..12 or a year outside 1900..3000.
    bool SetMonth(int month, int year);

    // `column` is the day's grid column, 0 = Monday .. 6 = Sunday.
    [[nodiscard]] bool IsDayOff(int column, int day) const;
    // Does not look at the weekday: callers ask it only for days that are not days off.
    [[nodiscard]] bool IsShortDay(int day) const;
    // A public holiday of a year the holiday file has no data for: sure to be a holiday, though its
    // decree is still to come and the counts keep it as the weekday it is.
    [[nodiscard]] bool AwaitsDecree(int day) const;
    void ComputeTotals(CalendarTotals& totals) const;

    // Grid column of day `day` of this month.
    [[nodiscard]] int ColumnOf(int day) const { return (m_leadDays + day - 1) % 7; }

    using Weekend = std::array<std::uint8_t, 7>; // Monday first; 1 = regular day off
    // Replaces the regular days off; the month keeps them when it moves to another month or year.
    void SetWeekend(const Weekend& weekend) { m_weekend = weekend; }
    // Adds a regular day off; `column` is 0 = Monday .. 6 = Sunday.
    void AddRegularDayOff(int column);
    // The day lists of the shown month; SetMonth empties them.
    void AddOffDay(const DayRef& day) { m_offDays.push_back(day); }
    void AddWorkDay(const DayRef& day) { m_workDays.push_back(day); }
    void AddShortDay(const DayRef& day) { m_shortDays.push_back(day); }
    void AddAwaitedDay(const DayRef& day) { m_awaitedDays.push_back(day); }

    [[nodiscard]] int Year() const { return m_year; }
    [[nodiscard]] int Month() const { return m_month; }
    [[nodiscard]] int DaysInMonth() const { return m_daysInMonth; }
    // Days of the previous month before day 1 on the grid: 1..7, a month that begins on a Monday starts
    // in the second row.
    [[nodiscard]] int LeadDays() const { return m_leadDays; }
    // Days of the next month after the last one on the grid.
    [[nodiscard]] int TrailDays() const { return m_trailDays; }
    [[nodiscard]] int PrevYear() const { return m_prevYear; }
    [[nodiscard]] int PrevMonth() const { return m_prevMonth; }
    // The previous month's day in the grid's first cell.
    [[nodiscard]] int FirstPrevDay() const { return m_firstPrevDay; }
    [[nodiscard]] int NextYear() const { return m_nextYear; }
    [[nodiscard]] int NextMonth() const { return m_nextMonth; }
    [[nodiscard]] const Weekend& RegularDaysOff() const { return m_weekend; }
    [[nodiscard]] const std::vector<DayRef>& OffDays() const { return m_offDays; }
    [[nodiscard]] const std::vector<DayRef>& WorkDays() const { return m_workDays; }
    [[nodiscard]] const std::vector<DayRef>& ShortDays() const { return m_shortDays; }
    [[nodiscard]] const std::vector<DayRef>& AwaitedDays() const { return m_awaitedDays; }

private:
    [[nodiscard]] bool Holds(const std::vector<DayRef>& list, int day) const;

    std::uint16_t m_year = 0;
    std::uint16_t m_month = 0;
    std::uint16_t m_prevYear = 0;
    std::uint16_t m_prevMonth = 0;
    std::uint16_t m_firstPrevDay = 0;
    std::uint16_t m_nextYear = 0;
    std::uint16_t m_nextMonth = 0;
    std::uint16_t m_trailDays = 0;
    std::int32_t m_daysInMonth = 0;
    std::int32_t m_leadDays = 0; // 1..7: a month that begins on a Monday starts in the second row

    Weekend m_weekend{};               // kept by SetMonth
    std::vector<DayRef> m_offDays;     // days off on working weekdays
    std::vector<DayRef> m_workDays;    // working days on regular days off
    std::vector<DayRef> m_shortDays;   // shortened working days
    std::vector<DayRef> m_awaitedDays; // public holidays of a year without data
};
