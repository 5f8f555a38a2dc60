#pragma once

#include "CalendarBasis.h"
#include "CalendarTotals.h"
#include "PeriodNorms.h"

#include <cstdint>

// What the law says the hours of a count stand for: the legal norm, counted by the five-day week, or the
// hours of a schedule whose weekly days off are others (a custom week in the holiday file).
enum class HoursBasis { LegalNorm, Schedule };

// A period counted on one calendar basis.
struct PeriodCount {
    PeriodNorms days; // the days of the chosen week
    PeriodNorms norm; // the days the hours are counted by: the five-day week's for the legal norm
    std::int32_t publicHolidays = 0; // non-working public holidays, the region's included
    HoursBasis basis = HoursBasis::LegalNorm;
    WeekType week = WeekType::Five; // whose days `days` are

    PeriodCount& operator+=(const PeriodCount& other) {
        days += other.days;
        norm += other.norm;
        publicHolidays += other.publicHolidays;
        return *this;
    }
};

// The period's hours at a week of `weekHours` hours, in tenths.
[[nodiscard]] constexpr std::int64_t NormTenths(const PeriodCount& count, int weekHours) {
    return HoursTenths(count.norm, weekHours);
}

// The table's form: the week's days, and the hours at 40, 36 and 24 hours a week.
[[nodiscard]] CalendarTotals ToCalendarTotals(const PeriodCount& count);
