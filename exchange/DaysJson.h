#pragma once

#include "DayRow.h"

#include <string>

// The days as a UTF-8 JSON array of objects, one per line; descriptions as an array of strings.
[[nodiscard]] std::string DaysJson(const DayRows& rows);
