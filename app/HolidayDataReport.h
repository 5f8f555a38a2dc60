#pragma once

#include <iosfwd>

class CCalendarDoc;

// For the commands without a window: the note of HolidayDataWarning on `err`, one line, for the years
// firstYear..lastYear the output covers. False, after one line naming the file and the reason, when the
// holiday file (or the chosen region's file) could not be read: the command then produces nothing. A week
// other than the five-day one adds a line (ReportScheduleHours).
[[nodiscard]] bool ReportHolidayData(const CCalendarDoc& doc, int firstYear, int lastYear, std::ostream& err);

// The same for the document's year.
[[nodiscard]] bool ReportHolidayData(const CCalendarDoc& doc, std::ostream& err);

// One line on `err` when the holiday file's weekly days off make the hours a schedule's, not the legal norm.
void ReportScheduleHours(const CCalendarDoc& doc, std::ostream& err);
