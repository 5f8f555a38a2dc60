#pragma once

#include <iosfwd>

class CCalendarDoc;

// For the commands without a window: one line on `err` when the figures do not rest on the year's holiday
// data (the window's note). False, after one line naming the file and the reason, when the holiday file
// could not be read: the command then produces nothing.
[[nodiscard]] bool ReportHolidayData(const CCalendarDoc& doc, std::ostream& err);
