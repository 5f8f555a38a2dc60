#include "ProductionCsvReader.h"

#include "CsvReader.h"
#include "ProductionYearBuilder.h"
#include "data/CalendarRules.h"
#include "data/MessageText.h"
#include "data/TextDecoding.h"
#include "data/Translate.h"
#include "data/WholeNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";
constexpr std::string_view FIRST_HEADER_CELL = "Год/Месяц";
constexpr std::size_t MONTH_CELLS = 12;
constexpr std::size_t TOTAL_CELLS = 5; // working days, days off, hours at 40, 36 and 24 hours a week
constexpr std::size_t ROW_CELLS = 1 + MONTH_CELLS + TOTAL_CELLS;
constexpr std::size_t MAX_ROW_CELLS = 64; // the data set has 18; a few more may trail

// The non-working holidays the labour law names, for titles: the data set lists dates only.
struct StatutoryHoliday {
    MonthDay date;
    int id;
};
constexpr std::array<const char*, 8> STATUTORY_TITLES = {"Новогодние каникулы",
                                                         "Рождество Христово",
                                                         "День защитника Отечества",
                                                         "Международный женский день",
                                                         "Праздник Весны и Труда",
                                                         "День Победы",
                                                         "День России",
                                                         "День народного единства"};
constexpr StatutoryHoliday STATUTORY_DATES[] = {
    {{1, 1}, 1}, {{1, 2}, 1},  {{1, 3}, 1}, {{1, 4}, 1}, {{1, 5}, 1}, {{1, 6}, 1},  {{1, 7}, 2},
    {{1, 8}, 1}, {{2, 23}, 3}, {{3, 8}, 4}, {{5, 1}, 5}, {{5, 9}, 6}, {{6, 12}, 7}, {{11, 4}, 8}};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string_view SkipLead(std::string_view bytes) {
    if (bytes.starts_with(BOM))
        bytes.remove_prefix(BOM.size());
    while (!bytes.empty() &&
           (bytes.front() == ' ' || bytes.front() == '\t' || bytes.front() == '\r' || bytes.front() == '\n'))
        bytes.remove_prefix(1);
    return bytes;
}

bool IsWeekend(int year, const MonthDay& date) {
    const int weekday = WeekdayOf(year, date.month, date.day);
    return weekday == SATURDAY || weekday == SUNDAY;
}

// A total in tenths: "1971", "1773.4" or "1773,4"; digits only, so no "nan", "inf" or exponent.
std::optional<long> ParseTenths(std::string_view text) {
    std::string normal(Trim(text));
    std::size_t separators = 0;
    for (char& c : normal) {
        if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    if (separators > 1 || normal.starts_with('.') || normal.ends_with('.'))
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (normal.empty() || ec != std::errc() || end != normal.data() + normal.size() || value < 0 ||
        value > 1e7)
        return std::nullopt;
    return std::lround(value * 10);
}

std::string TenthsText(long tenths) {
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
}

class CsvCalendarReader {
public:
    ImportResult Read(std::string_view bytes) {
        ImportResult result;
        result.calendar.format = ProductionFormat::Csv;
        result.problem = ReadRows(bytes, result);
        return result;
    }

private:
    std::optional<ImportProblem> ReadRows(std::string_view bytes, ImportResult& result) {
        if (bytes.starts_with(BOM))
            bytes.remove_prefix(BOM.size());
        if (const std::uint64_t line = FirstNonUtf8Line(bytes); line != 0)
            return ImportProblem{line, Tr("the text is not UTF-8 (Windows-1251?); save the file as UTF-8")};
        if (const char separator = HeaderSeparator(bytes); separator != ',')
            return ImportProblem{
                HeaderLine(bytes),
                TrArgs("the cells are separated by \"{1}\"; the data set separates them by commas",
                       {separator == '\t' ? Tr("tab") : std::string(1, separator)})};
        ProductionCalendar& calendar = result.calendar;
        bool header = true;
        std::optional<ImportProblem> problem;
        // Records are looked at one by one: a file of blank lines costs no memory.
        const auto error = ForEachCsvRecord(
            bytes,
            [&](const CsvRecord& record) {
                if (IsBlank(record))
                    return true;
                if (header) {
                    if (record.fields.empty() || Trim(record.fields[0]) != FIRST_HEADER_CELL)
                        problem = ImportProblem{record.line, TrArgs("the header does not start with \"{1}\"",
                                                                    {FIRST_HEADER_CELL})};
                    else if (record.fields.size() < ROW_CELLS)
                        problem = TooFewCells(record);
                    header = false;
                    return !problem;
                }
                ProductionYear year;
                problem = ReadYear(record, year);
                if (problem)
                    return false;
                if (!calendar.years.empty() && calendar.years.back().year >= year.year) {
                    problem = ImportProblem{record.line, TrArgs("the year {1} is not after the row before it",
                                                                {std::to_string(year.year)})};
                    return false;
                }
                if (auto disagreement = CheckTotals(record, year))
                    result.inconsistent.emplace(year.year, std::move(*disagreement));
                calendar.years.push_back(std::move(year));
                return true;
            },
            MAX_ROW_CELLS);
        if (error)
            return ImportProblem{error->line, error->message};
        if (problem)
            return problem;
        if (calendar.years.empty())
            return ImportProblem{0, Tr("the file holds no year")};
        return std::nullopt;
    }

    static std::uint64_t FirstNonUtf8Line(std::string_view bytes) {
        if (IsValidUtf8(bytes))
            return 0;
        std::uint64_t line = 1;
        while (!bytes.empty()) {
            const auto end = bytes.find('\n');
            if (!IsValidUtf8(bytes.substr(0, end)))
                return line;
            bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
            ++line;
        }
        return line;
    }

    // The separator after the header's first cell: ',' as the data set has it, or ';' or a tab as
    // spreadsheets in some locales save it.
    static char HeaderSeparator(std::string_view bytes) {
        bytes = SkipLead(bytes);
        if (bytes.starts_with('"'))
            bytes.remove_prefix(1);
        if (!bytes.starts_with(FIRST_HEADER_CELL))
            return ',';
        bytes.remove_prefix(FIRST_HEADER_CELL.size());
        if (bytes.starts_with('"'))
            bytes.remove_prefix(1);
        return !bytes.empty() && (bytes.front() == ';' || bytes.front() == '\t') ? bytes.front() : ',';
    }

    static std::uint64_t HeaderLine(std::string_view bytes) {
        const std::string_view lead = bytes.substr(0, bytes.size() - SkipLead(bytes).size());
        std::uint64_t line = 1;
        for (const char c : lead)
            line += c == '\n' ? 1 : 0;
        return line;
    }

    static bool IsBlank(const CsvRecord& record) {
        for (const std::string& field : record.fields) {
            if (!Trim(field).empty())
                return false;
        }
        return true;
    }

    static ImportProblem TooFewCells(const CsvRecord& record) {
        return {record.line, TrArgs("the row has {1} cells, {2} are needed",
                                    {std::to_string(record.fields.size()), std::to_string(ROW_CELLS)})};
    }

    std::optional<ImportProblem> ReadYear(const CsvRecord& record, ProductionYear& year) {
        if (record.fields.size() < ROW_CELLS)
            return TooFewCells(record);
        year.sourceLine = record.line;
        if (auto problem = ParseImportYear(Trim(record.fields[0]), record.line, year.year))
            return problem;
        for (std::size_t i = 0; i < STATUTORY_TITLES.size(); ++i)
            year.holidays.push_back({static_cast<int>(i) + 1, STATUTORY_TITLES[i]});

        for (int month = 1; month <= 12; ++month) {
            if (auto problem = ReadMonth(record, month, year))
                return problem;
        }
        if (year.days.empty())
            return ImportProblem{record.line,
                                 TrArgs("no days found: the row of {1} lists no day in its twelve months",
                                        {std::to_string(year.year)})};
        for (std::size_t i = 0; i < TOTAL_CELLS; ++i) {
            const std::string& cell = record.fields[1 + MONTH_CELLS + i];
            if (!Trim(cell).empty() && !ParseTenths(cell))
                return ImportProblem{record.line,
                                     TrArgs("the total \"{1}\" is not a number", {MessageText(cell)})};
        }
        AddWorkingWeekends(year, record.line);
        return std::nullopt;
    }

    static std::optional<ImportProblem> ReadMonth(const CsvRecord& record, int month, ProductionYear& year) {
        std::string_view cell = record.fields[static_cast<std::size_t>(month)];
        while (!cell.empty()) {
            const auto comma = cell.find(',');
            const std::string_view item = Trim(cell.substr(0, comma));
            cell = comma == std::string_view::npos ? std::string_view{} : cell.substr(comma + 1);
            if (item.empty())
                continue;
            ProductionDay day;
            day.sourceLine = record.line;
            if (!ParseItem(item, month, day))
                return ImportProblem{record.line, TrArgs("\"{1}\" in month {2} is not a day (N, N* or N+)",
                                                         {MessageText(item), std::to_string(month)})};
            if (day.type == ProductionDayType::DayOff) {
                for (const StatutoryHoliday& holiday : STATUTORY_DATES) {
                    if (holiday.date == day.date && !day.transferred)
                        day.holiday = holiday.id;
                }
            }
            if (auto problem = AddProductionDay(year, day))
                return problem;
        }
        return std::nullopt;
    }

    static bool ParseItem(std::string_view item, int month, ProductionDay& day) {
        const std::size_t digits = std::min(item.find_first_not_of("0123456789"), item.size());
        const auto number = ParseDigits(item.substr(0, digits));
        if (!number)
            return false;
        const std::string_view mark = item.substr(digits);
        if (mark == "*")
            day.type = ProductionDayType::Shortened;
        else if (mark == "+")
            day.transferred = true;
        else if (!mark.empty())
            return false;
        day.date = {month, *number};
        return true;
    }

    // A Saturday or Sunday the row does not list is worked.
    static void AddWorkingWeekends(ProductionYear& year, std::uint64_t line) {
        for (int month = 1; month <= 12; ++month) {
            for (int d = 1; d <= DaysInMonth(year.year, month); ++d) {
                const MonthDay date{month, d};
                if (IsWeekend(year.year, date))
                    (void)AddProductionDay(year,
                                           {date, ProductionDayType::WorkingWeekend, 0, {}, false, line});
            }
        }
    }

    static std::optional<ImportProblem> CheckTotals(const CsvRecord& record, const ProductionYear& year) {
        const int daysInYear = IsLeapYear(year.year) ? 366 : 365;
        long daysOff = 0;
        long shortened = 0;
        for (const ProductionDay& day : year.days) {
            daysOff += day.type == ProductionDayType::DayOff ? 1 : 0;
            shortened += day.type == ProductionDayType::Shortened ? 1 : 0;
        }
        const long working = daysInYear - daysOff;
        // Stated and computed, in tenths: working days, days off, then hours at 40, 36 and 24 hours a week.
        const std::array<long, TOTAL_CELLS> computed = {
            working * 10, daysOff * 10, working * 80 - shortened * 10, working * 72 - shortened * 10,
            working * 48 - shortened * 10};
        const std::array<std::string, TOTAL_CELLS> names = {
            Tr("working days"), Tr("days off"), Tr("hours at 40 hours a week"),
            Tr("hours at 36 hours a week"), Tr("hours at 24 hours a week")};
        for (std::size_t i = 0; i < TOTAL_CELLS; ++i) {
            const std::string& cell = record.fields[1 + MONTH_CELLS + i];
            if (Trim(cell).empty())
                continue;                          // a total left blank states nothing
            const auto stated = ParseTenths(cell); // ReadYear has seen that each is a number
            if (stated && *stated != computed[i])
                return ImportProblem{record.line,
                                     TrArgs("the row states {1} {2}, its day lists give {3}",
                                            {TenthsText(*stated), names[i], TenthsText(computed[i])})};
        }
        return std::nullopt;
    }
};

} // namespace

ImportResult ReadProductionCsv(std::string_view bytes) {
    return CsvCalendarReader().Read(bytes);
}

bool LooksLikeProductionCsv(std::string_view bytes) {
    bytes = SkipLead(bytes);
    if (bytes.starts_with('"'))
        bytes.remove_prefix(1);
    return bytes.starts_with(FIRST_HEADER_CELL);
}
