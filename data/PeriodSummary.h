#pragma once

#include "CivilDate.h"
#include "PeriodNorms.h"

#include <string>

// What the hours of a period stand for: the legal norm, counted by the five-day week, or the hours of
// a schedule whose weekly days off are others (see FollowsFiveDayWeek).
enum class HoursBasis { LegalNorm, Schedule };

// One line on a selected period for the window's tool band and the clipboard, each figure labelled:
// "15.03–30.06.2026: 74 раб. дн. (108 календ., 3 праздн., 3 сокращ.) · 40 ч: 589 · 36 ч: 529,8 · 24 ч: 352,2"
// (the public holidays the law fixes by date, and hours at 40, 36 and 24 hours a week).
[[nodiscard]] std::u16string PeriodSummary(const DateRange& range, const PeriodNorms& norms,
                                           HoursBasis basis = HoursBasis::LegalNorm);
