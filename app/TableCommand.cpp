#include "CalendarDocFactory.h"
#include "ConsoleCommands.h"
#include "HolidayDataReport.h"
#include "PeriodRequest.h"
#include "TextColumns.h"
#include "data/CalendarDoc.h"
#include "data/MessageText.h"
#include "data/PeriodCount.h"
#include "data/PeriodNames.h"
#include "data/TextDecoding.h"
#include "exchange/CsvField.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

// The row's counts and its hours for each week length, as printed.
std::vector<std::string> RowValues(const PeriodCount& count, const std::vector<int>& weekHours) {
    std::vector<std::string> values = {FormatCount(count.days.calendarDays),
                                       FormatCount(count.days.workingDays), FormatCount(count.days.daysOff)};
    for (const int hours : weekHours)
        values.push_back(TenthsText(NormTenths(count, hours)));
    return values;
}

PeriodCount RowCount(const CCalendarDoc& doc, std::size_t row) {
    return doc.Calendar().Count(TotalsRowRange(doc.Year(), static_cast<int>(row)));
}

void PrintCsv(const CCalendarDoc& doc, const std::vector<int>& weekHours, std::ostream& out,
              const TableCsvStyle& style) {
    const char sep = style.separator;
    const char decimal = style.decimalComma ? ',' : '.';
    out << "period" << sep << "calendar_days" << sep << "working_days" << sep << "days_off" << sep
        << "short_days";
    for (const int hours : weekHours)
        out << sep << "hours" << hours;
    out << '\n';
    for (std::size_t row = 0; row < TOTALS_ROW_COUNT; ++row) {
        const PeriodCount count = RowCount(doc, row);
        out << PERIOD_IDS[row] << sep << FormatCount(count.days.calendarDays) << sep
            << FormatCount(count.days.workingDays) << sep << FormatCount(count.days.daysOff) << sep
            << FormatCount(count.days.shortDays);
        // A decimal comma among comma-separated values is quoted.
        for (const int hours : weekHours)
            out << sep << CsvField(TenthsText(NormTenths(count, hours), decimal), sep);
        out << '\n';
    }
}

void PrintText(const CCalendarDoc& doc, const std::vector<int>& weekHours, std::ostream& out) {
    constexpr std::size_t COUNT_COLUMNS = 3;
    const std::size_t columns = COUNT_COLUMNS + weekHours.size();
    std::array<std::string, TOTALS_ROW_COUNT> names;
    std::array<std::vector<std::string>, TOTALS_ROW_COUNT> values;
    for (std::size_t row = 0; row < TOTALS_ROW_COUNT; ++row) {
        names[row] = row == ROW_YEAR ? ToUtf8(YearRowName(doc.Year())) : ToUtf8(TABLE_ROW_NAMES[row]);
        values[row] = RowValues(RowCount(doc, row), weekHours);
    }
    std::size_t nameWidth = 0;
    for (const std::string& name : names)
        nameWidth = std::max(nameWidth, Columns(name));

    std::array<std::vector<std::string>, 2> headings;
    for (std::size_t col = 0; col < COUNT_COLUMNS; ++col)
        for (std::size_t line = 0; line < 2; ++line)
            headings[line].push_back(ToUtf8(TABLE_HEADINGS[line][col]));
    for (const int hours : weekHours) {
        headings[0].push_back(ToUtf8(TABLE_HEADINGS[0][COUNT_COLUMNS]));
        headings[1].push_back(ToUtf8(WeekHoursHeading(hours)));
    }
    std::vector<std::size_t> widths(columns, 0);
    for (std::size_t col = 0; col < columns; ++col) {
        for (const auto& line : headings)
            widths[col] = std::max(widths[col], Columns(line[col]));
        for (const auto& rowValues : values)
            widths[col] = std::max(widths[col], Columns(rowValues[col]));
    }

    for (const auto& line : headings) {
        std::string text(nameWidth, ' ');
        for (std::size_t col = 0; col < columns; ++col)
            text += "  " + PadRight(line[col], widths[col]);
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    }
    for (std::size_t row = 0; row < TOTALS_ROW_COUNT; ++row) {
        out << PadLeft(names[row], nameWidth);
        for (std::size_t col = 0; col < columns; ++col)
            out << "  " << PadLeft(values[row][col], widths[col]);
        out << '\n';
    }
}

} // namespace

void PrintTable(const CCalendarDoc& doc, const std::vector<int>& weekHours, bool csv, std::ostream& out,
                const TableCsvStyle& style) {
    if (csv)
        PrintCsv(doc, weekHours, out, style);
    else
        PrintText(doc, weekHours, out);
}

int RunTableCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const WeekHoursChoice weeks = WeekHoursOf(commandLine);
    if (!weeks.error.empty()) {
        err << MessageLine(weeks.error);
        return EXIT_USAGE;
    }
    const auto doc = MakeCalendarDoc(commandLine);
    if (!ReportHolidayData(*doc, err))
        return EXIT_FAILURE;
    PrintTable(*doc, weeks.hours, commandLine.csv, out, {commandLine.csvSeparator, commandLine.decimalComma});
    out.flush();
    return 0;
}
