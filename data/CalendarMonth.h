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

    std::array<std::uint8_t, 7> m_weekend{}; // Monday first; 1 = regular day off. Set, never cleared.
    std::vector<DayRef> m_offDays;           // days off on working weekdays
    std::vector<DayRef> m_workDays;          // working days on regular days off
    std::vector<DayRef> m_shortDays;         // shortened working days
    std::vector<DayRef> m_awaitedDays;       // public holidays of a year without data

private:
    [[nodiscard]] bool Holds(const std::vector<DayRef>& list, int day) const;
};
