#pragma once

#include <string>
#include <vector>

// A year as every text of the program shows it ("%4d"): years below 1000 padded on the left with spaces.
[[nodiscard]] std::string YearText(int year);
[[nodiscard]] std::u16string YearText16(int year);

// Ascending years with runs of consecutive ones joined: "2010–2025, 2027".
[[nodiscard]] std::string YearRunsText(const std::vector<int>& years);
