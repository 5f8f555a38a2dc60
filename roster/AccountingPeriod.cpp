#include "AccountingPeriod.h"

#include <algorithm>

namespace {

// Months in one accounting period.
int MonthsPer(Accounting accounting) {
    switch (accounting) {
    case Accounting::Month:
        return 1;
    case Accounting::Quarter:
        return 3;
    case Accounting::Half:
        return 6;
    case Accounting::Year:
        return 12;
    }
    return 1;
}

std::string LabelOf(int year, int firstMonth, Accounting accounting) {
    const std::string yearText = std::to_string(year);
    const int index = (firstMonth - 1) / MonthsPer(accounting) + 1;
    switch (accounting) {
    case Accounting::Month:
        return yearText + (firstMonth < 10 ? "-0" : "-") + std::to_string(firstMonth);
    case Accounting::Quarter:
        return yearText + "-Q" + std::to_string(index);
    case Accounting::Half:
        return yearText + "-H" + std::to_string(index);
    case Accounting::Year:
        return yearText;
    }
    return yearText;
}

} // namespace

std::vector<LabelledRange> AccountingPeriodsOf(const DateRange& period, Accounting accounting) {
    std::vector<LabelledRange> ranges;
    if (period.from > period.to)
        return ranges;
    const int months = MonthsPer(accounting);
    int year = period.from.year;
    int first = (period.from.month - 1) / months * months + 1;
    while (CivilDate{year, first, 1} <= period.to) {
        const int last = first + months - 1;
        const DateRange whole{{year, first, 1}, {year, last, DaysInMonth(year, last)}};
        ranges.push_back({LabelOf(year, first, accounting),
                          {std::max(whole.from, period.from), std::min(whole.to, period.to)}});
        first = last + 1;
        if (first > 12) {
            first = 1;
            ++year;
        }
    }
    return ranges;
}

std::vector<LabelledRange> MonthsOf(const DateRange& period) {
    return AccountingPeriodsOf(period, Accounting::Month);
}
