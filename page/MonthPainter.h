#pragma once

#include "MonthStyles.h"
#include "data/CalendarMonth.h"
#include "graphics/Geometry.h"
#include "graphics/Graphics.h"
#include "page/DayLook.h"

#include <string_view>

// One month as a wall-calendar block in `rect`: a weekday header row over six week rows, Monday first,
// with the neighbouring months' days in the first and last rows. `looks` tells the kinds of day apart
// (MonthDayLooks); without it the month alone decides. Changes nothing.
void DrawMonth(Graphics& graphics, const RectF& rect, const CCalendarMonth& month, const MonthStyles& styles,
               const MonthLooks* looks = nullptr);
// The header row alone.
void DrawWeekdayHeader(Graphics& graphics, const RectF& rect, const CCalendarMonth& month,
                       const MonthStyles& styles);

// The number of a day's cell: its two characters, the font that draws them when the style has none, and a
// font that draws them whatever the style says (the legend's swatches), or none.
struct DayNumber {
    std::u16string_view digits;
    const Font* fallback = nullptr;
    const Font* forced = nullptr;
};

// One day's cell, on the months and on the legend's swatches alike: the style of its kind, the kind's mark
// when the styles mark kinds, the hatch of an awaited holiday, and the number (with an asterisk on a
// shortened day when the styles mark those).
void DrawDay(Graphics& graphics, const RectF& cell, const MonthStyles& styles, DayLook look,
             const DayNumber& number);
