#pragma once

#include "CalendarTotals.h"

#include <array>
#include <string>
#include <string_view>

// Texts of the days-and-hours table, shared by the view, the printed page and the command line.
inline constexpr std::array<std::u16string_view, TOTALS_ROW_COUNT> TABLE_ROW_NAMES = {
    u"Январь",  u"Февраль",     u"Март",    u"1-й квартал", u"Апрель",         u"Май",
    u"Июнь",    u"2-й квартал", u"Июль",    u"Август",      u"Сентябрь",       u"3-й квартал",
    u"Октябрь", u"Ноябрь",      u"Декабрь", u"4-й квартал", u"I-ое полугодие", u"II-ое полугодие",
    u"год"};

inline constexpr int TABLE_VALUE_COLUMNS = 6;
// Two heading lines for each value column.
inline constexpr std::array<std::array<std::u16string_view, TABLE_VALUE_COLUMNS>, 2> TABLE_HEADINGS = {{
    {u"Количество", u"Количество", u"Выходные", u"Рабочих часов", u"Рабочих часов", u"Рабочих часов"},
    {u"календарных дней", u"рабочих дней", u"и праздники", u"при 40 час. раб. нед.", u"при 36 час. раб. нед.",
     u"при 24 час. раб. нед."},
}};

// The second heading line of an hours column: "при 39 час. раб. нед.".
[[nodiscard]] std::u16string WeekHoursHeading(int weekHours);

// Machine-readable names of the rows, in the same order.
inline constexpr std::array<std::string_view, TOTALS_ROW_COUNT> PERIOD_IDS = {
    "1", "2", "3", "Q1", "4", "5", "6", "Q2", "7", "8", "9", "Q3", "10", "11", "12", "Q4", "H1", "H2", "Y"};

// The year row reads "2015 год": the year as "%4d " followed by the row's own name.
[[nodiscard]] std::u16string YearRowName(int year);

// Value texts: counts as "%d", hours as "%0.01f" with a full stop whatever the user's locale.
[[nodiscard]] std::string FormatCount(int value);
[[nodiscard]] std::string FormatHours(double value);

// The six value texts of one row, in column order.
[[nodiscard]] std::array<std::string, TABLE_VALUE_COLUMNS> FormatTotals(const CalendarTotals& totals);
