#pragma once

#include "DayKind.h"

#include <string_view>

// The words people read for a day, shared by the window's tooltips and the exports meant for people.

// "понедельник" .. "воскресенье"; `weekday` 1 = Sunday .. 7 = Saturday, as WeekdayOf gives it.
[[nodiscard]] std::u16string_view WeekdayName(int weekday);

// The kind of a day in Russian, lower case: "рабочий день", "выходной день", "праздничный/нерабочий день",
// "рабочий день по переносу", "сокращённый предпраздничный день". `weeklyDayOff` tells a shortened day
// that is also a worked day off, which names both: "рабочий день по переносу, сокращённый на 1 ч".
[[nodiscard]] std::u16string_view DayKindTitle(DayKind kind, bool weeklyDayOff);
