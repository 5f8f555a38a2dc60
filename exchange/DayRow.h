#pragma once

#include "data/CivilDate.h"
#include "data/DayKind.h"

#include <string>
#include <vector>

// One day of an export, in the terms every format shares.
struct DayRow {
    int year = 0;
    int month = 0;
    int day = 0;
    int isoWeekday = 0; // 1 = Monday .. 7 = Sunday
    DayKind kind = DayKind::Work;
    bool weeklyDayOff = false; // the weekday is a regular day off, whatever the records make of the date
    bool working = false;
    bool shortDay = false;
    int hours40 = 0; // the day's norm hours at a 40-hour week: 8, 7 or 0, by the five-day week
    std::vector<std::string> descriptions; // UTF-8, as the holiday file gives them
};

using DayRows = std::vector<DayRow>;

class WorkCalendar;

enum class DaySelection {
    All,      // every day
    Recorded, // the dates the holiday file has records for: all the calendar and XML exports need
};

// The days of `range`, both ends included, as `calendar` counts them.
[[nodiscard]] DayRows MakeDayRows(const WorkCalendar& calendar, const DateRange& range,
                                  DaySelection selection = DaySelection::All);

// True for the days the holiday file changes: days off on weekdays, worked weekend days, shortened days.
[[nodiscard]] bool IsChangedDay(const DayRow& row);

// "YYYY-MM-DD".
[[nodiscard]] std::string IsoDate(const DayRow& row);

// The descriptions joined with "; ".
[[nodiscard]] std::string JoinedDescriptions(const DayRow& row);
