#pragma once

#include "HolidayRecord.h"

#include <cstdint>
#include <optional>

// The one rule for the day a dated record of the holiday file stands for: its own date, and none when that
// date does not exist (30.02, 31.04, 29.02 of a common year). Such a record is kept in the list and shown
// by the checker, but never matches a day; day arithmetic would roll it into the next month, so every path
// that turns records into days (the classifier, the month grids, the tooltips) asks here first.
[[nodiscard]] std::optional<std::int32_t> MatchedDayNumber(int year, int month, int day);
[[nodiscard]] std::optional<std::int32_t> MatchedDayNumber(const HolidayRecord& record);
