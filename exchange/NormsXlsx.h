#pragma once

#include "DayRow.h"
#include "NormsTable.h"

#include <optional>
#include <string>

// A workbook of two sheets: "Нормы", the days-and-hours table as numbers, and "Дни", one line per day
// for people: its date as a date cell, the weekday and kind in Russian words ("понедельник", "рабочий день
// по переносу"), "да"/"нет" flags, the hours and the descriptions; a region's code follows both names ("Нормы
// (RU-TA)"). The file's bytes, or none with `error` set.
[[nodiscard]] std::optional<std::string> NormsXlsx(const NormsTable& norms, const DayRows& days,
                                                   std::string& error);
