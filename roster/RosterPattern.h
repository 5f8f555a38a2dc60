#pragma once

#include "Shift.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t MAX_PATTERN_CODES = 366;

struct ParsedPattern {
    std::vector<std::string> codes; // the cycle, one code a day
    std::string error;              // the reason, translated, set when `codes` is empty
};

// "Д Н О В" (codes separated by spaces or commas), "ДНОВ" (one code a character), or a preset:
// "2/2" = "Д Д В В", "3/3", "4/4" likewise, "1/3" = "С В В В".
[[nodiscard]] ParsedPattern ParsePattern(std::string_view text);

// The codes a roster knows without --shift: Д 08:00-20:00, Н 20:00-08:00, С 08:00-08:00, no breaks.
[[nodiscard]] std::span<const Shift> DefaultShifts();
