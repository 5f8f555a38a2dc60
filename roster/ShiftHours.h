#pragma once

#include "Shift.h"

#include <cstdint>
#include <vector>

inline constexpr int NIGHT_START_MINUTE = 22 * 60; // night is 22:00-06:00
inline constexpr int NIGHT_END_MINUTE = 6 * 60;

// The paid minutes of a shift that fall on one calendar date, and how many of them are at night.
struct ShiftHoursOnDate {
    std::int32_t dayNumber = 0;
    std::int64_t minutes = 0;
    std::int64_t nightMinutes = 0;

    friend bool operator==(const ShiftHoursOnDate&, const ShiftHoursOnDate&) = default;
};

// The paid time of `shift` started on `dayNumber`, its break taken out, by the calendar dates it falls on
// (one or two, in order).
[[nodiscard]] std::vector<ShiftHoursOnDate> SplitShiftByDate(const Shift& shift, std::int32_t dayNumber);

// The absolute minute a shift started on `dayNumber` ends, for telling two shifts in a row.
[[nodiscard]] std::int64_t ShiftEndMinute(const Shift& shift, std::int32_t dayNumber);
[[nodiscard]] std::int64_t ShiftStartMinute(const Shift& shift, std::int32_t dayNumber);
