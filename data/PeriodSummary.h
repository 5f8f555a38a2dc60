#pragma once

#include "CivilDate.h"
#include "PeriodNorms.h"

#include <string>

// One line on a selected period for the window's tool band and the clipboard:
// "15.03–30.06.2026: 74 раб. дн., 589 ч · 529,8 ч · 352,2 ч" (hours at 40, 36 and 24 hours a week).
[[nodiscard]] std::u16string PeriodSummary(const DateRange& range, const PeriodNorms& norms);
