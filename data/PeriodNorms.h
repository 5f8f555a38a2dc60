#pragma once

#include "CalendarTotals.h"
#include "CivilDate.h"
#include "DayClassifier.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The day counts of a period; its hours follow from them for any week length.
struct PeriodNorms {
    std::int32_t calendarDays = 0;
    std::int32_t workingDays = 0; // shortened days included
    std::int32_t daysOff = 0;     // weekly days off and holidays
    std::int32_t shortDays = 0;

    PeriodNorms& operator+=(const PeriodNorms& other) {
        calendarDays += other.calendarDays;
        workingDays += other.workingDays;
        daysOff += other.daysOff;
        shortDays += other.shortDays;
        return *this;
    }
    friend bool operator==(const PeriodNorms&, const PeriodNorms&) = default;
};

inline constexpr int MIN_WEEK_HOURS = 1;
inline constexpr int MAX_WEEK_HOURS = 40;

// Hours of a week of `weekHours` hours in tenths of an hour, exactly: a working day is N / 5 hours, a
// shortened one an hour less but never below zero (at weeks under 5 hours the hour cut would take more
// than the day has). A working day of an N-hour week is 2N tenths, so no rounding ever happens.
constexpr std::int64_t HoursTenths(const PeriodNorms& norms, int weekHours) {
    const std::int64_t day = std::int64_t{2} * weekHours;
    const std::int64_t shortDay = day > 10 ? day - 10 : 0;
    return (norms.workingDays - norms.shortDays) * day + std::int64_t{norms.shortDays} * shortDay;
}

// "1773.4": tenths with one decimal and the given separator.
[[nodiscard]] std::string TenthsText(std::int64_t tenths, char separator = '.');

// A run of days by day number, both ends included.
struct DaySpan {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// `period` less the union of `exceptions`, as ascending disjoint spans: only the part of an exception
// inside the period counts, and days covered by several exceptions are taken out once.
[[nodiscard]] std::vector<DaySpan> SpansToCount(const DateRange& period,
                                                std::span<const DateRange> exceptions);

// The norms of `period` (both ends included) without the days of `exceptions`: only the part of an
// exception inside the period counts, and days covered by several exceptions are taken out once.
// Each day is classified by `days`, so every year follows its own records.
[[nodiscard]] PeriodNorms ComputePeriodNorms(const DayClassifier& days, const DateRange& period,
                                             std::span<const DateRange> exceptions = {});

// The table's form of the norms: hours at 40, 36 and 24 hours a week.
[[nodiscard]] CalendarTotals ToCalendarTotals(const PeriodNorms& norms);

// The dates of a row of the year's table: a month, a quarter, a half-year or the year.
[[nodiscard]] DateRange TotalsRowRange(int year, int row);
