#pragma once

#include "CalendarRules.h"

#include <compare>
#include <cstdint>

// A Gregorian date of the years the program lays out, with day arithmetic through a serial day number.
struct CivilDate {
    static constexpr int MIN_YEAR = 1900;
    static constexpr int MAX_YEAR = 3000;

    int year = MIN_YEAR;
    int month = 1;
    int day = 1;

    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// True for a date that exists and lies in CivilDate::MIN_YEAR..MAX_YEAR.
constexpr bool IsValidDate(const CivilDate& date) {
    return date.year >= CivilDate::MIN_YEAR && date.year <= CivilDate::MAX_YEAR && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

// Days since 1 January 1970 (negative before it), counted in 400-year eras that start on 1 March so the
// leap day is the last day of its year. Precondition: year >= 1, month 1..12.
constexpr std::int32_t DayNumberOf(const CivilDate& date) {
    const int y = date.month <= 2 ? date.year - 1 : date.year;
    const int era = y / 400; // y >= 0 for every year the program accepts
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DayNumberOf for day numbers of years 1..
constexpr CivilDate DateOfDayNumber(std::int32_t dayNumber) {
    const int z = dayNumber + 719468;
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

constexpr CivilDate AddDays(const CivilDate& date, std::int32_t days) {
    return DateOfDayNumber(DayNumberOf(date) + days);
}

// 1 = Sunday .. 7 = Saturday, as WeekdayOf; 1 January 1970 was a Thursday.
constexpr int WeekdayOfDayNumber(std::int32_t dayNumber) {
    const int fromThursday = ((dayNumber % 7) + 7) % 7;
    return (fromThursday + 4) % 7 + 1;
}

// A span of days, both ends included; empty when `from` is after `to`.
struct DateRange {
    CivilDate from;
    CivilDate to;

    friend constexpr bool operator==(const DateRange&, const DateRange&) = default;
};

constexpr std::int32_t DaysIn(const DateRange& range) {
    const std::int32_t days = DayNumberOf(range.to) - DayNumberOf(range.from) + 1;
    return days > 0 ? days : 0;
}

static_assert(DayNumberOf({1970, 1, 1}) == 0);
static_assert(DayNumberOf({2000, 3, 1}) == 11017);
static_assert(DateOfDayNumber(DayNumberOf({1900, 2, 28}) + 1) == CivilDate{1900, 3, 1});
static_assert(WeekdayOfDayNumber(DayNumberOf({2015, 1, 1})) == THURSDAY);
