#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A shift roster for its workbook, in words and numbers, made by the command from the roster's count: the
// months' grids (a row of codes and a row of the hours each date holds) and the balance.
enum class RosterCellKind {
    None, // no code: before the roster's start, or outside the period
    DayOff,
    Shift,
    HolidayShift, // a shift on a non-working public holiday
    Absent,       // a shift not worked: leave, sick leave
};

struct RosterGridDay {
    std::string code;         // UTF-8, empty for none
    std::int64_t minutes = 0; // the paid time falling on the date
    RosterCellKind kind = RosterCellKind::None;
};

struct RosterGridMonth {
    std::string name;                // "Январь 2026"
    std::vector<RosterGridDay> days; // one per day of the month
};

// One row of the balance: a month or an accounting period.
struct RosterBalanceLine {
    std::string label; // "2026-01", "2026-Q1", "2026-H1", "2026"
    bool accountingPeriod = false;
    std::int32_t shifts = 0;
    std::int64_t minutes = 0;
    std::int64_t nightMinutes = 0;
    std::int64_t holidayMinutes = 0;
    std::int64_t normMinutes = 0;
    std::optional<std::int64_t> overtimeMinutes; // the accounting periods' rows only
};

struct RosterWorkbook {
    std::string title;
    std::vector<std::string> heading; // the cycle, the shifts, the period and the norm, one a line
    std::vector<RosterGridMonth> months;
    std::vector<std::string> columns; // the balance's headings
    std::vector<RosterBalanceLine> balance;
    std::vector<std::string> notes; // the rules counted by and the warnings
};
