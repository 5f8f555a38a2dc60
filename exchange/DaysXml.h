#pragma once

#include "DayRow.h"
#include "ProductionCalendar.h"
#include "XmlCalendarSettings.h"

#include <string>

// The year's changed days as the open data describe them: every day off on a weekday and every named
// weekend day as t 1, a shortened day as t 2, a worked day off as t 3, the descriptions as holiday titles.
// Rows outside `settings.year` are left out.
[[nodiscard]] ProductionYear ProductionYearOfDays(const DayRows& rows, const XmlCalendarSettings& settings);

// That year in the common XML production-calendar format (the one --import reads).
[[nodiscard]] std::string DaysXml(const DayRows& rows, const XmlCalendarSettings& settings);
