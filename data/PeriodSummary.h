#pragma once

#include "CivilDate.h"
#include "PeriodCount.h"

#include <string>

// One line on a selected period for the window's tool band and the clipboard, each figure labelled:
// "15.03–30.06.2026: 74 раб. дн. (108 календ., 3 праздн., 3 сокращ.) · 40 ч: 589 · 36 ч: 529,8 · 24 ч: 352,2"
// (the public holidays, the region's included, always shown so that none is a figure too; hours at 40, 36 and
// 24 hours a week). On the six-day week the days are the six-day week's and the hours the norm of the
// five-day week.
[[nodiscard]] std::u16string PeriodSummary(const DateRange& range, const PeriodCount& count);
