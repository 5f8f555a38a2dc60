#pragma once

#include "CivilDate.h"

#include <cstdint>
#include <string_view>

// The non-working public holidays the Labour Code fixes by date (its article on public holidays), as in
// force in each year from 2002 on. They are the same whatever the holiday file says: the file records
// only what a year's decree moves. A vacation's calendar days do not count them, and a year the file
// has no data for is still sure to have them off.

// True when `date` is one of them; false for every date before 2002.
[[nodiscard]] bool IsStatutoryHoliday(const CivilDate& date);

// How many of them fall in `range`, both ends included.
[[nodiscard]] std::int32_t CountStatutoryHolidays(const DateRange& range);

// Its name in the Labour Code's words ("Международный женский день"); empty for any other date.
[[nodiscard]] std::u16string_view StatutoryHolidayName(const CivilDate& date);
