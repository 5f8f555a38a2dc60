#pragma once

#include "DayRow.h"

#include <string>

// The days as comma-separated values with a header line; fields quoted as RFC 4180 asks, descriptions
// guarded against being run as formulas (CsvTextField).
[[nodiscard]] std::string DaysCsv(const DayRows& rows);
