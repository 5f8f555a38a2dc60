#pragma once

#include "DayRow.h"
#include "NormsTable.h"

#include <optional>
#include <string>

// A workbook of two sheets: "Нормы", the days-and-hours table as numbers, and "Дни", one line per day
// with its date as a date cell. The file's bytes, or none with `error` set.
[[nodiscard]] std::optional<std::string> NormsXlsx(const NormsTable& norms, const DayRows& days,
                                                   std::string& error);
