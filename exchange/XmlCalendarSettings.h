#pragma once

#include "data/CalendarBasis.h"

#include <string>

// The year and date an XML production-calendar export states.
struct XmlCalendarSettings {
    int year = 0;
    std::string made;               // the calendar's date attribute, "YYYY.MM.DD"
    std::string region;             // the region's code when its calendar is added, e.g. "RU-TA"
    WeekType week = WeekType::Five; // the week the days were counted for
};
