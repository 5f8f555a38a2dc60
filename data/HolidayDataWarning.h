#pragma once

#include <string>

class CCalendarDoc;

// The one line for the user on what the figures rest on, in the user's language: no holiday file found, the
// file unreadable and why, or the years of firstYear..lastYear no record of the file matches a day of, each
// named once ("2027, 2029–2031"). Empty when every one of those years has its data. The window's band and
// the printed page show it for the shown year; the commands without a window print it on stderr
// (HolidayDataReport) for the years of their output.
[[nodiscard]] std::string HolidayDataWarning(const CCalendarDoc& doc, int firstYear, int lastYear);

// The note of the shown year.
[[nodiscard]] std::string HolidayDataWarning(const CCalendarDoc& doc);
