#pragma once

#include <string>
#include <string_view>

class CCalendarDoc;

// "Why is this day like this?": the full date with its weekday, the day's kind, and the descriptions of
// the holiday file's records for that date in the file's order. `monthIndex` is 0..11.
[[nodiscard]] std::u16string DayTooltip(const CCalendarDoc& doc, int monthIndex, int day);

// How a row's hours were made, for each working week: "22 рабочих дня × 8 ч − 1 ч = 175 ч".
[[nodiscard]] std::u16string RowTooltip(const CCalendarDoc& doc, int row);

// A count with its noun in the Russian plural form: "1 рабочий день", "2 рабочих дня", "5 рабочих дней".
[[nodiscard]] std::u16string CountText(int count, std::u16string_view one, std::u16string_view few,
                                       std::u16string_view many);
[[nodiscard]] std::u16string WorkingDaysText(int count);
