#pragma once

#include "DayRow.h"

#include <string>

struct XmlCalendarSettings {
    int year = 0;
    std::string made; // the calendar's date attribute, "YYYY.MM.DD"
};

// One year in the common XML production-calendar format: <calendar year lang date country> with the
// descriptions as <holidays> and every changed day as <day d="MM.DD" t="1|2|3" [h]>: t 1 is a day off,
// 2 a shortened working day, 3 a worked day off. Rows outside `settings.year` are left out.
[[nodiscard]] std::string DaysXml(const DayRows& rows, const XmlCalendarSettings& settings);
