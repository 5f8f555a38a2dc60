#pragma once

#include "MonthStyles.h"
#include "data/CalendarMonth.h"
#include "graphics/Geometry.h"
#include "graphics/Graphics.h"

// One month as a wall-calendar block in `rect`: a weekday header row over six week rows, Monday first,
// with the neighbouring months' days in the first and last rows. Changes nothing.
void DrawMonth(Graphics& graphics, const RectF& rect, const CCalendarMonth& month, const MonthStyles& styles);
// The header row alone.
void DrawWeekdayHeader(Graphics& graphics, const RectF& rect, const CCalendarMonth& month,
                       const MonthStyles& styles);
