#pragma once

#include <string>

// A year as every text of the program shows it ("%4d"): years below 1000 padded on the left with spaces.
[[nodiscard]] std::string YearText(int year);
[[nodiscard]] std::u16string YearText16(int year);
