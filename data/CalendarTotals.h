#pragma once

#include <array>
#include <cstdint>

// The working-time norms of one period.
struct CalendarTotals {
    std::int32_t calendarDays = 0;
    std::int32_t workingDays = 0; // shortened days included
    std::int32_t daysOff = 0;     // weekly days off and holidays
    std::int32_t shortDays = 0;
    double hours40 = 0.0;
    double hours36 = 0.0;
    double hours24 = 0.0;

    CalendarTotals& operator+=(const CalendarTotals& other) {
        calendarDays += other.calendarDays;
        workingDays += other.workingDays;
        daysOff += other.daysOff;
        shortDays += other.shortDays;
        hours40 += other.hours40;
        hours36 += other.hours36;
        hours24 += other.hours24;
        return *this;
    }
    friend CalendarTotals operator+(CalendarTotals a, const CalendarTotals& b) { return a += b; }
};

// Rows of the year's totals: months interleaved with their quarters, then half-years and the year.
enum TotalsRow : int {
    ROW_Q1 = 3,
    ROW_Q2 = 7,
    ROW_Q3 = 11,
    ROW_Q4 = 15,
    ROW_H1 = 16,
    ROW_H2 = 17,
    ROW_YEAR = 18,
    TOTALS_ROW_COUNT = 19,
};

using YearTotals = std::array<CalendarTotals, TOTALS_ROW_COUNT>;

// Row of month index 0..11 (January row 0, April row 4, ...).
constexpr int MonthTotalsRow(int monthIndex) {
    return monthIndex + monthIndex / 3;
}

static_assert(MonthTotalsRow(3) == 4 && MonthTotalsRow(11) == 14);
