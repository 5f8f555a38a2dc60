#include "PeriodNorms.h"

#include "PeriodCount.h"

#include <algorithm>
#include <vector>

namespace {

void CountSpan(const DayClassifier& days, const DaySpan& span, PeriodNorms& norms) {
    const std::span<const DayMark> marks = days.Marks();
    auto mark = std::lower_bound(marks.begin(), marks.end(), span.first,
                                 [](const DayMark& m, std::int32_t day) { return m.dayNumber < day; });
    int weekday = WeekdayOfDayNumber(span.first);
    for (std::int32_t day = span.first; day <= span.last; ++day) {
        const bool marked = mark != marks.end() && mark->dayNumber == day;
        const DayKind kind = days.KindOf(weekday, marked ? &*mark : nullptr);
        if (marked)
            ++mark;
        weekday = weekday % 7 + 1;
        ++norms.calendarDays;
        if (!IsWorkingDay(kind)) {
            ++norms.daysOff;
            continue;
        }
        ++norms.workingDays;
        if (kind == DayKind::Short)
            ++norms.shortDays;
    }
}

} // namespace

std::vector<DaySpan> SpansToCount(const DateRange& period, std::span<const DateRange> exceptions) {
    const DaySpan whole{DayNumberOf(period.from), DayNumberOf(period.to)};
    std::vector<DaySpan> cut;
    for (const DateRange& exception : exceptions) {
        const DaySpan span{std::max(whole.first, DayNumberOf(exception.from)),
                           std::min(whole.last, DayNumberOf(exception.to))};
        if (span.first <= span.last)
            cut.push_back(span);
    }
    std::sort(cut.begin(), cut.end(), [](const DaySpan& a, const DaySpan& b) { return a.first < b.first; });

    std::vector<DaySpan> spans;
    std::int32_t next = whole.first;
    for (const DaySpan& span : cut) {
        if (span.first > next)
            spans.push_back({next, span.first - 1});
        next = std::max(next, span.last + 1);
    }
    if (next <= whole.last)
        spans.push_back({next, whole.last});
    return spans;
}

std::string TenthsText(std::int64_t tenths, char separator) {
    const bool negative = tenths < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += separator;
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

PeriodNorms ComputePeriodNorms(const DayClassifier& days, const DateRange& period,
                               std::span<const DateRange> exceptions) {
    PeriodNorms norms;
    if (period.from > period.to)
        return norms;
    for (const DaySpan& span : SpansToCount(period, exceptions))
        CountSpan(days, span, norms);
    return norms;
}

CalendarTotals ToCalendarTotals(const PeriodNorms& norms) {
    return ToCalendarTotals(PeriodCount{norms, norms});
}

DateRange TotalsRowRange(int year, int row) {
    // First and last month of each row, in row order.
    constexpr int MONTHS[TOTALS_ROW_COUNT][2] = {
        {1, 1}, {2, 2}, {3, 3},   {1, 3},   {4, 4},   {5, 5},   {6, 6}, {4, 6},  {7, 7}, {8, 8},
        {9, 9}, {7, 9}, {10, 10}, {11, 11}, {12, 12}, {10, 12}, {1, 6}, {7, 12}, {1, 12}};
    const auto& months = MONTHS[row];
    return {{year, months[0], 1}, {year, months[1], DaysInMonth(year, months[1])}};
}
