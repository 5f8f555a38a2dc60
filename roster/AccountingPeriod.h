#pragma once

#include "data/CivilDate.h"

#include <string>
#include <vector>

// The accounting period of summarised working time: the span whose hours are held against its norm.
enum class Accounting { Month, Quarter, Half, Year };

// A labelled span of a count: a month "2026-03", a quarter "2026-Q1", a half-year "2026-H1", a year "2026".
struct LabelledRange {
    std::string label;
    DateRange range;

    friend bool operator==(const LabelledRange&, const LabelledRange&) = default;
};

// The months `period` touches, each cut to the period.
[[nodiscard]] std::vector<LabelledRange> MonthsOf(const DateRange& period);

// The accounting periods `period` touches, each cut to the period; the months for Accounting::Month.
[[nodiscard]] std::vector<LabelledRange> AccountingPeriodsOf(const DateRange& period, Accounting accounting);
