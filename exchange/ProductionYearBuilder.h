#pragma once

#include "ImportProblem.h"
#include "ProductionCalendar.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The checks both readers share: the year's range, dates that exist, each date listed once.

inline constexpr int MIN_IMPORT_YEAR = 1900;
inline constexpr int MAX_IMPORT_YEAR = 3000;

// A whole number in MIN_IMPORT_YEAR..MAX_IMPORT_YEAR, or the problem with it.
[[nodiscard]] std::optional<ImportProblem> ParseImportYear(std::string_view text, std::uint64_t line,
                                                           int& year);

// "MM.DD" (the XML form) of a date that exists in `year`.
[[nodiscard]] std::optional<MonthDay> ParseMonthDay(std::string_view text, int year);

// Adds `day` to `year`, refusing a date that does not exist or is already listed. Keeps the days sorted.
[[nodiscard]] std::optional<ImportProblem> AddProductionDay(ProductionYear& year, const ProductionDay& day);
