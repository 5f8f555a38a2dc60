#pragma once

#include "DayKind.h"
#include "MovedDayOff.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The words people read for a day, shared by the window's tooltips and the exports meant for people.

// "понедельник" .. "воскресенье"; `weekday` 1 = Sunday .. 7 = Saturday, as WeekdayOf gives it.
[[nodiscard]] std::u16string_view WeekdayName(int weekday);

// The kind of a day in Russian, lower case: "рабочий день", "выходной день", "праздничный/нерабочий день",
// "рабочий день по переносу", "сокращённый предпраздничный день". `weeklyDayOff` tells a shortened day
// that is also a worked day off, which names both: "рабочий день по переносу, сокращённый на 1 ч".
[[nodiscard]] std::u16string_view DayKindTitle(DayKind kind, bool weeklyDayOff);

inline constexpr std::array<std::u16string_view, 12> MONTHS_GENITIVE = {
    u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
    u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};

// A number's digits, with leading zeros up to `width`.
[[nodiscard]] std::u16string DigitsText(int value, std::size_t width = 1);

// "1 января".
[[nodiscard]] std::u16string DayMonthText(int day, int month);

enum class DateStyle {
    Numeric, // "04.01"
    Words,   // "4 января"
};

// A day off moved from another day, the one wording of the tooltips, the legend and the exports:
// "перенесённый выходной день", with " (с 04.01)" or " (с 4 января)" when the origin is known; its year as
// the description gives it in numbers, in words only when it is not `year`.
[[nodiscard]] std::u16string MovedDayOffWords(const std::optional<DayOrigin>& origin, int year,
                                              DateStyle style);
