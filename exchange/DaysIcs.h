#pragma once

#include "DayRow.h"

#include <ctime>
#include <string>

struct IcsSettings {
    std::string productId;    // PRODID, e.g. "-//Tarvelo//Tarvelo 1.0//RU"
    std::string calendarName; // X-WR-CALNAME
    std::string uidDomain;    // the part of each UID after '@'
    std::time_t stamp = 0;    // DTSTAMP of every event
};

// An RFC 5545 calendar with one all-day, transparent event for every day the holiday file changes
// (IsChangedDay). UIDs are the date and kind at `uidDomain`, so a re-export updates the same events.
[[nodiscard]] std::string DaysIcs(const DayRows& rows, const IcsSettings& settings);

// "Выходной: <descriptions>", "Рабочий день по переносу" or "Сокращённый день (−1 ч)".
[[nodiscard]] std::string IcsSummary(const DayRow& row);
