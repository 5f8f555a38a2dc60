#pragma once

#include "MonthStyles.h"
#include "graphics/FontFactory.h"

#include <string_view>

// The calendar view's colours for a month: dark grey numbers, red on pink for days off, pale yellow
// shortened days, light grey neighbouring days, reddish captions of the regular days off.
void ApplyViewMonthColors(MonthStyles& styles);
// The view's fonts for a month at a day size in points: base and day-off styles at daySize, both header
// styles two points smaller.
void SetMonthDayFonts(MonthStyles& styles, const FontFactory& fonts, std::string_view familyName,
                      int daySize);
