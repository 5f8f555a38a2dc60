#pragma once

#include "data/CivilDate.h"

#include <ctime>
#include <string>

// What a calendar export says about itself.
struct IcsSettings {
    std::string productId;    // PRODID, e.g. "-//Tarvelo//Tarvelo 1.0//RU"
    std::string calendarName; // X-WR-CALNAME
    std::string calendarKey;  // names the calendar in every UID, so calendars of different places never meet
    std::string uidDomain;    // the part of each UID after '@'
    std::time_t stamp = 0;    // DTSTAMP of every event: when the file is made
    std::time_t changed = 0;  // LAST-MODIFIED and SEQUENCE of every event: when the data last changed
    DateRange period;         // the period exported
};
