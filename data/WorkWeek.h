#pragma once

#include "DayClassifier.h"

#include <string>

// The law counts the norm of working hours by the five-day week with Saturday and Sunday off, whatever
// week a workplace keeps. Any other weekly days off (a six-day week by "SAT=0", say) still give right
// counts of that schedule's days, but its hours are no legal norm.

// True when exactly Saturday and Sunday are the weekly days off.
[[nodiscard]] bool FollowsFiveDayWeek(const WeekendDays& weekend);

// One line for the user that the hours shown are the schedule's, not the legal norm, in the user's
// language; empty for the five-day week.
[[nodiscard]] std::string ScheduleHoursWarning(const WeekendDays& weekend);
