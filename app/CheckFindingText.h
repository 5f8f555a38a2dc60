#pragma once

#include "data/HolidayFileCheck.h"

#include <string>

// The words of the file check's findings for --check, in the user's language. Text from the file is
// escaped for the terminal but never cut: the author needs to see the line whole, and the splitter bounds it.

// "line 3: -01.05.2015 x", or "line 3 (continued): …" for the rest of an over-long line.
[[nodiscard]] std::string LineHeadingText(const CheckedLine& line);

// What a line is, or a warning or note about it.
[[nodiscard]] std::string FindingText(const CheckFinding& finding);

// "Monday"; `sundayFirst` 0 = Sunday .. 6 = Saturday, as the weekday keywords count.
[[nodiscard]] std::string CheckWeekdayName(int sundayFirst);
