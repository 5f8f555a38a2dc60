#pragma once

#include "IcsSettings.h"
#include "data/CivilDate.h"

#include <string>
#include <vector>

// One worked shift of a roster, for a calendar program.
struct ShiftEvent {
    CivilDate date;          // the day it starts on
    std::string code;        // UTF-8
    int startMinute = 0;     // after midnight of `date`, local time
    int lengthMinutes = 0;   // its break included
    std::string summary;     // UTF-8: the shift's code and the roster's name
    std::string description; // UTF-8: its paid, night and holiday hours
};

using ShiftEvents = std::vector<ShiftEvent>;

// An RFC 5545 calendar with one busy event a shift, from its start to its end in local (floating) time, a
// night shift ending the next day. A UID is the date, the shift's code and the roster's name
// (`settings.calendarKey`), so a newer export of the same roster updates its events rather than doubling
// them. A period without a shift holds one transparent all-day note on its first date, saying so.
[[nodiscard]] std::string ShiftsIcs(const ShiftEvents& events, const IcsSettings& settings);

// "20260101-%D0%94-Post%201@example.org": the date, the code and the key, each "-" inside them escaped too,
// so no two shifts of two rosters share one.
[[nodiscard]] std::string ShiftUid(const CivilDate& date, const std::string& code,
                                   const IcsSettings& settings);
