#pragma once

#include <string>

class CCalendarDoc;

// The one line for the user on what the figures rest on, in the user's language: no holiday file found, the
// file unreadable and why, or the years of firstYear..lastYear no record of the file matches a day of, each
// named once ("2027, 2029–2031"). Empty when every one of those years has its data. The window's band and
// the printed page show it for the shown year; the commands without a window print it on stderr
// (HolidayDataReport) for the years of their output.
// When the federal years are all there, a chosen region's part follows (RegionDataWarning).
[[nodiscard]] std::string HolidayDataWarning(const CCalendarDoc& doc, int firstYear, int lastYear);

// The note of the shown year.
[[nodiscard]] std::string HolidayDataWarning(const CCalendarDoc& doc);

// What a chosen region's figures of firstYear..lastYear rest on: its file unreadable or missing, or the years
// it has no record of, when only the federal calendar counts. Empty without a region or when its file knows
// every one of those years.
[[nodiscard]] std::string RegionDataWarning(const CCalendarDoc& doc, int firstYear, int lastYear);
