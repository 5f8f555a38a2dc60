#pragma once

#include "ImportProblem.h"

#include <string_view>

// Reads the government open data set "Производственный календарь": a header row starting "Год/Месяц", then
// one row per year of the year, twelve month cells listing the month's non-working days ("1,2,3,6*,7",
// N* a shortened working day, N+ a transferred day off), and the row's totals: working days, days off and
// the hours at 40-, 36- and 24-hour weeks. The totals are checked against the day lists.
[[nodiscard]] ImportResult ReadProductionCsv(std::string_view bytes);

// True when `bytes` begin (after a byte order mark and blanks) with that header's first cell.
[[nodiscard]] bool LooksLikeProductionCsv(std::string_view bytes);
