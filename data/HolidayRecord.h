#pragma once

#include "DosDate.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum HolidayKind : std::uint8_t {
    HOLIDAY_WORKDAY = 0,  // "+": a working day on a regular day off (transferred working day)
    HOLIDAY_DAYOFF = 1,   // "-": a day off on a working weekday (holiday, transferred day off)
    HOLIDAY_SHORTDAY = 2, // "!": a working day one hour shorter (pre-holiday day)
};

// One accepted dated line of the holiday file.
struct HolidayRecord {
    std::uint16_t day = 0;
    std::uint16_t month = 0;
    std::int32_t year = 0;
    CDosDate date;
    HolidayKind kind = HOLIDAY_WORKDAY;
    std::u16string text;        // the line's description, possibly empty
    std::uint32_t sequence = 0; // order of acceptance: the list is sorted by date, the file's order kept here
};

using HolidayList = std::vector<HolidayRecord>;

// Sunday first; 1 makes the weekday a regular day off, any other value a working weekday.
using WeekdayKinds = std::array<std::int8_t, 7>;
inline constexpr WeekdayKinds DEFAULT_WEEKDAY_KINDS = {1, 0, 0, 0, 0, 0, 1};
