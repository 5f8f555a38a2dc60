#include "CalendarDocFactory.h"
#include "ConsoleCommands.h"
#include "data/CalendarDoc.h"
#include "data/PeriodNames.h"
#include "data/TextDecoding.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

// Terminal columns of a UTF-8 text of letters, digits and punctuation: one per code point.
std::size_t Columns(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return std::string(width > columns ? width - columns : 0, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return text + std::string(width > columns ? width - columns : 0, ' ');
}

void PrintCsv(const CCalendarDoc& doc, std::ostream& out) {
    out << "period,calendar_days,working_days,days_off,short_days,hours40,hours36,hours24\n";
    for (std::size_t row = 0; row < TOTALS_ROW_COUNT; ++row) {
        const CalendarTotals& t = doc.m_totals[row];
        out << PERIOD_IDS[row] << ',' << FormatCount(t.calendarDays) << ',' << FormatCount(t.workingDays)
            << ',' << FormatCount(t.daysOff) << ',' << FormatCount(t.shortDays) << ','
            << FormatHours(t.hours40) << ',' << FormatHours(t.hours36) << ',' << FormatHours(t.hours24)
            << '\n';
    }
}

void PrintText(const CCalendarDoc& doc, std::ostream& out) {
    std::array<std::string, TOTALS_ROW_COUNT> names;
    std::array<std::array<std::string, TABLE_VALUE_COLUMNS>, TOTALS_ROW_COUNT> values;
    for (std::size_t row = 0; row < TOTALS_ROW_COUNT; ++row) {
        names[row] = row == ROW_YEAR ? ToUtf8(YearRowName(doc.m_year)) : ToUtf8(TABLE_ROW_NAMES[row]);
        values[row] = FormatTotals(doc.m_totals[row]);
    }
    std::size_t nameWidth = 0;
    for (const std::string& name : names)
        nameWidth = std::max(nameWidth, Columns(name));

    std::array<std::array<std::string, TABLE_VALUE_COLUMNS>, 2> headings;
    std::array<std::size_t, TABLE_VALUE_COLUMNS> widths{};
    for (std::size_t col = 0; col < TABLE_VALUE_COLUMNS; ++col) {
        for (std::size_t line = 0; line < 2; ++line) {
            headings[line][col] = ToUtf8(TABLE_HEADINGS[line][col]);
            widths[col] = std::max(widths[col], Columns(headings[line][col]));
        }
        for (const auto& rowValues : values)
            widths[col] = std::max(widths[col], Columns(rowValues[col]));
    }

    for (std::size_t line = 0; line < 2; ++line) {
        std::string text(nameWidth, ' ');
        for (std::size_t col = 0; col < TABLE_VALUE_COLUMNS; ++col)
            text += "  " + PadRight(headings[line][col], widths[col]);
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    }
    for (std::size_t row = 0; row < TOTALS_ROW_COUNT; ++row) {
        out << PadLeft(names[row], nameWidth);
        for (std::size_t col = 0; col < TABLE_VALUE_COLUMNS; ++col)
            out << "  " << PadLeft(values[row][col], widths[col]);
        out << '\n';
    }
}

} // namespace

void PrintTable(const CCalendarDoc& doc, bool csv, std::ostream& out) {
    if (csv)
        PrintCsv(doc, out);
    else
        PrintText(doc, out);
}

int RunTableCommand(const CommandLine& commandLine, std::ostream& out) {
    const auto doc = MakeCalendarDoc(commandLine);
    PrintTable(*doc, commandLine.csv, out);
    out.flush();
    return 0;
}
