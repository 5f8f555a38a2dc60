#pragma once

#include "ProductionCalendar.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Why a source file cannot be imported, and where.
struct ImportProblem {
    std::uint64_t line = 0; // 1-based; 0 when the problem is the file as a whole
    std::string message;    // translated, without the file name and line
};

struct ImportResult {
    ProductionCalendar calendar;
    std::optional<ImportProblem> problem; // set: the calendar is incomplete and must not be used
    // Years read whole whose stated totals disagree with their own day lists (the CSV states both): the
    // first disagreement, on the year's line. Such a year is imported only when the day lists are trusted.
    std::map<int, ImportProblem> inconsistent;
};
