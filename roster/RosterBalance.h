#pragma once

#include "AccountingPeriod.h"
#include "Roster.h"
#include "RosterCalendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Overtime a year may not pass (article 99 of the Labour Code).
inline constexpr std::int64_t YEAR_OVERTIME_LIMIT_MINUTES = 120 * 60;

// What to count: the period, the days absent (leave, sick leave: their shifts are not worked and the norm
// loses their working days), the weekly hours of the norm and the accounting period.
struct BalanceRequest {
    DateRange period;
    std::vector<DateRange> absences;
    int weekHours = 40;
    Accounting accounting = Accounting::Month;
};

// One row of the balance: a month, or an accounting period. Hours fall on the calendar date they are
// worked on; a shift counts on the date it starts.
struct BalanceRow {
    std::string label;
    DateRange range;
    bool accountingPeriod = false; // a month is one under monthly accounting
    std::int32_t shifts = 0;
    std::int64_t minutes = 0;
    std::int64_t nightMinutes = 0;
    std::int64_t holidayMinutes = 0; // worked on non-working public holidays
    std::int64_t normMinutes = 0;
    std::optional<std::int64_t> overtimeMinutes; // the accounting period's rows only

    [[nodiscard]] std::int64_t DifferenceMinutes() const { return minutes - normMinutes; }
};

// The first two shifts with no rest between them, and how many such pairs there are.
struct ShiftsInARow {
    CivilDate first;
    CivilDate second;
    std::int32_t count = 0;
};

struct YearOvertime {
    int year = 0;
    std::int64_t minutes = 0;
};

// What one calendar date of the period holds: the shifts starting on it and the paid time falling on it.
struct DayFigures {
    std::int32_t shifts = 0;
    std::int64_t minutes = 0;
    std::int64_t nightMinutes = 0;
    std::int64_t holidayMinutes = 0;
};

// The dates of a period counted one by one; `days[0]` is the period's first day.
struct RosterDays {
    std::int32_t firstDay = 0;
    std::vector<DayFigures> days;

    // The figures of a date, or none outside the period.
    [[nodiscard]] const DayFigures* On(std::int32_t dayNumber) const;
};

// What a day of the roster is, for the grids that show it.
enum class RosterDayState {
    None,         // no code: before the roster's start
    DayOff,       // a code with no shift
    Shift,        // a shift worked
    HolidayShift, // a shift starting on a non-working public holiday
    Absent,       // a shift not worked: leave, sick leave
};

struct RosterBalance {
    RosterDays days;
    std::vector<BalanceRow> rows; // the months in order, each accounting period after its last month
    std::optional<ShiftsInARow> shiftsInARow;
    std::vector<YearOvertime> yearsOverLimit;
};

// Overtime of an accounting period under summarised accounting: the hours beyond its norm less the hours
// worked on public holidays, which are paid double already (article 152, part 3); never below zero.
[[nodiscard]] std::int64_t OvertimeMinutes(std::int64_t excessMinutes, std::int64_t holidayMinutes);

// Whether a date lies in one of the absences.
[[nodiscard]] bool IsAbsent(std::int32_t dayNumber, const std::vector<DateRange>& absences);

[[nodiscard]] RosterDayState DayStateOf(const Roster& roster, const RosterCalendar& calendar,
                                        const std::vector<DateRange>& absences, std::int32_t dayNumber);

[[nodiscard]] RosterBalance CountRoster(const Roster& roster, const RosterCalendar& calendar,
                                        const BalanceRequest& request);

// The balance's warnings in whole sentences: overtime a roster plans, a year's overtime past the limit,
// two shifts in a row.
[[nodiscard]] std::vector<std::string> BalanceWarnings(const RosterBalance& balance);

// Hours of `minutes`: "544", "10.5", "7.75", "-12".
[[nodiscard]] std::string HoursText(std::int64_t minutes);
