#include "PeriodNames.h"

#include "YearText.h"

#include <charconv>
#include <cstdio>

std::u16string YearRowName(int year) {
    return YearText16(year) + u" " + std::u16string(TABLE_ROW_NAMES[ROW_YEAR]);
}

std::u16string WeekHoursHeading(int weekHours) {
    const std::string number = FormatCount(weekHours);
    return u"при " + std::u16string(number.begin(), number.end()) + u" час. раб. нед.";
}

std::string FormatCount(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatHours(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

std::array<std::string, TABLE_VALUE_COLUMNS> FormatTotals(const CalendarTotals& totals) {
    return {FormatCount(totals.calendarDays), FormatCount(totals.workingDays), FormatCount(totals.daysOff),
            FormatHours(totals.hours40),      FormatHours(totals.hours36),     FormatHours(totals.hours24)};
}
