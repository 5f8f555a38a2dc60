#pragma once

#include "CalendarTotals.h"

#include <string>

// Rows of the days-and-hours table as a spreadsheet takes them from the clipboard: tab-separated text
// and an HTML table, a heading row first, both in UTF-8. `decimal` separates the hours' tenths (',' for
// a Russian spreadsheet), so that the cells paste as numbers.
struct TableCopy {
    std::string text;
    std::string html;
};

// Rows `first`..`last` (TotalsRow indices, both included) of the year's table.
[[nodiscard]] TableCopy CopyTotalsRows(const YearTotals& totals, int year, int first, int last, char decimal);
