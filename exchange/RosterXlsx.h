#pragma once

#include "RosterWorkbook.h"

#include <optional>
#include <string>

// A workbook of two sheets: "График", the months' grids, each month a row of the days' codes coloured by
// what the day is and a row of the hours each date holds; and "Баланс", the balance's rows as numbers with
// the CSV's columns, the accounting periods' rows in bold, the notes under it. The file's bytes, or none
// with `error` set.
[[nodiscard]] std::optional<std::string> RosterXlsx(const RosterWorkbook& roster, std::string& error);
