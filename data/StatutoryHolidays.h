#pragma once

#include "CivilDate.h"
#include "DayClassifier.h"

#include <cstdint>

// The non-working public holidays the Labour Code fixes by date (its article on public holidays), as in
// force in each year from 2002 on. They are the same whatever the holiday file says: the file records
// only what a year's decree moves. A vacation's calendar days do not count them, and a year the file
// has no data for is still sure to have them off.

// True when `date` is one of them; false for every date before 2002.
[[nodiscard]] bool IsStatutoryHoliday(const CivilDate& date);

// How many of them fall in `range`, both ends included.
[[nodiscard]] std::int32_t CountStatutoryHolidays(const DateRange& range);

// A public holiday of a year the holiday file holds no record of: sure to be a holiday, but what the
// year's decree moves is not known yet, so the counts still take the day as its weekday.
[[nodiscard]] bool AwaitsDecree(const DayClassifier& days, const CivilDate& date);
