#pragma once

// Gregorian calendar rules, valid for any year the program lays out (1899..3000 and beyond).

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Precondition: month is 1..12.
constexpr int DaysInMonth(int year, int month) {
    constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return DAYS[month - 1];
}

enum Weekday : int { SUNDAY = 1, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

// Weekday of a Gregorian date, 1 = Sunday .. 7 = Saturday (Sakamoto's method).
// Precondition: year >= 1, month 1..12.
constexpr int WeekdayOf(int year, int month, int day) {
    constexpr int OFFSETS[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = month < 3 ? year - 1 : year;
    const int zeroIsSunday = (y + y / 4 - y / 100 + y / 400 + OFFSETS[month - 1] + day) % 7;
    return zeroIsSunday + 1;
}

static_assert(WeekdayOf(2015, 1, 1) == THURSDAY);
static_assert(WeekdayOf(2015, 6, 1) == MONDAY);
static_assert(DaysInMonth(2000, 2) == 29 && DaysInMonth(1900, 2) == 28);
