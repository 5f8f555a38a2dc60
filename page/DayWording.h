#pragma once

#include "data/CivilDate.h"
#include "data/DayTexts.h"
#include "data/MovedDayOff.h"
#include "data/WorkCalendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words for what a date is, shared by the tooltips, the accessible names and the printed legend, so
// that they name a day alike.

// The first description of a "-" record for the date that says the day off was moved; none otherwise.
[[nodiscard]] std::optional<std::u16string> MovedDayOffNote(const WorkCalendar& calendar,
                                                            const CivilDate& date);

// The date's kind in words (DayKindTitle's), as one or two parts: "рабочий день по переносу",
// "сокращённый на 1 ч"; a day off moved from another day names where it came from instead.
[[nodiscard]] std::vector<std::u16string> DayKindWords(const WorkCalendar& calendar, const CivilDate& date);

// True when two texts hold the same words in any order, ignoring case, "ё", punctuation and leading zeros:
// "выходной день, перенесённый с 04.01" and "перенесённый выходной день (с 4.01)".
[[nodiscard]] bool SameWords(std::u16string_view a, std::u16string_view b);

// "1–8 января" within a month; "30 апреля – 3 мая" across months (same year); one day as DayMonthText.
[[nodiscard]] std::u16string DateRangeText(const CivilDate& from, const CivilDate& to);
