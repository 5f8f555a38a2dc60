#include "ProductionYearBuilder.h"

#include "data/CalendarRules.h"
#include "data/DateText.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/WholeNumber.h"

#include <algorithm>

namespace {

bool Exists(int year, const MonthDay& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(year, date.month);
}

} // namespace

std::optional<ImportProblem> ParseImportYear(std::string_view text, std::uint64_t line, int& year) {
    const auto value = ParseWholeNumber(text);
    if (!value)
        return ImportProblem{line, TrArgs("the year \"{1}\" is not a whole number", {MessageText(text)})};
    if (*value < MIN_IMPORT_YEAR || *value > MAX_IMPORT_YEAR)
        return ImportProblem{
            line, TrArgs("the year {1} is outside {2}..{3}",
                         {text, std::to_string(MIN_IMPORT_YEAR), std::to_string(MAX_IMPORT_YEAR)})};
    year = *value;
    return std::nullopt;
}

std::optional<MonthDay> ParseMonthDay(std::string_view text, int year) {
    const auto dot = text.find('.');
    if (dot != 2 || text.size() != 5)
        return std::nullopt;
    const auto month = ParseWholeNumber(text.substr(0, dot));
    const auto day = ParseWholeNumber(text.substr(dot + 1));
    if (!month || !day)
        return std::nullopt;
    const MonthDay date{*month, *day};
    if (!Exists(year, date))
        return std::nullopt;
    return date;
}

std::optional<ImportProblem> AddProductionDay(ProductionYear& year, const ProductionDay& day) {
    if (!Exists(year.year, day.date))
        return ImportProblem{day.sourceLine, TrArgs("{1}.{2} does not exist",
                                                    {DottedDayMonthText(day.date.day, day.date.month),
                                                     std::to_string(year.year)})};
    const auto at =
        std::lower_bound(year.days.begin(), year.days.end(), day.date,
                         [](const ProductionDay& d, const MonthDay& date) { return d.date < date; });
    if (at != year.days.end() && at->date == day.date)
        return ImportProblem{day.sourceLine,
                             TrArgs("{1}.{2} is listed twice (first on line {3})",
                                    {DottedDayMonthText(day.date.day, day.date.month),
                                     std::to_string(year.year), std::to_string(at->sourceLine)})};
    year.days.insert(at, day);
    return std::nullopt;
}
