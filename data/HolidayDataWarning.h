#pragma once

#include <string>

class CCalendarDoc;

// One line for the user on what the shown year's figures rest on, in the user's language: no holiday file
// found, the file unreadable and why, or no dated record for the year. Empty when the year's data was read.
// The window shows it as its note; the commands without a window print it on stderr.
[[nodiscard]] std::string HolidayDataWarning(const CCalendarDoc& doc);
