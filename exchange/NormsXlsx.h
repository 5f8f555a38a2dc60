#pragma once

#include "DayRow.h"
#include "NormsTable.h"

#include <filesystem>
#include <string>

// A workbook of two sheets: "Нормы", the days-and-hours table as numbers, and "Дни", one line per day
// with its date as a date cell. Written whole or not at all; false, with `error` set, on failure.
bool WriteNormsXlsx(const std::filesystem::path& file, const NormsTable& norms, const DayRows& days,
                    std::string& error);
