#pragma once

#include "HolidayLineGenerator.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// How the target holiday file changes: the imported years' sections are added at its end. A year the file
// already has dated records for is refused, or with `replace` its dated lines are dropped, and so is the
// source line an import wrote for it (a source line naming the legal act stays, the new one follows it);
// every other line, comments included, is kept byte for byte, and of an over-long line that holds records of
// several years the records of the others are kept, each on a line of its own.
struct HolidayFileUpdate {
    std::string text;                    // the new file
    std::map<int, std::size_t> existing; // imported year -> dated lines the file held for it
    std::vector<int> refused;            // years refused because they are present and replace is off
    [[nodiscard]] bool Refused() const { return !refused.empty(); }
};

// Dated lines per year, as the program's reader cuts the file into lines.
[[nodiscard]] std::map<int, std::size_t> CountDatedLines(std::string_view text);

[[nodiscard]] HolidayFileUpdate
PlanHolidayFileUpdate(std::string_view existing, const std::vector<HolidaySection>& sections, bool replace);
