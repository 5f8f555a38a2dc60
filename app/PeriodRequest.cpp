#include "PeriodRequest.h"

#include "data/DateText.h"
#include "data/MessageText.h"
#include "data/PeriodNorms.h"
#include "data/Translate.h"
#include "data/WholeNumber.h"

#include <algorithm>
#include <string_view>

namespace {

std::optional<int> WholeHours(std::string_view text) {
    const auto value = ParseWholeNumber(text);
    if (!value || *value < MIN_WEEK_HOURS || *value > MAX_WEEK_HOURS)
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "\"" + MessageText(text) + "\"";
}

} // namespace

WeekHoursChoice WeekHoursOf(const CommandLine& commandLine) {
    if (!commandLine.weekHours)
        return {{TABLE_WEEK_HOURS.begin(), TABLE_WEEK_HOURS.end()}, {}};
    const std::string_view text = *commandLine.weekHours;
    const std::string bounds = std::to_string(MIN_WEEK_HOURS) + ".." + std::to_string(MAX_WEEK_HOURS);
    WeekHoursChoice choice;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        const auto hours = WholeHours(item);
        if (!hours)
            return {{},
                    TrArgs("--week-hours needs whole numbers of hours {1} separated by commas, not {2}",
                           {bounds, Quoted(text)})};
        if (std::find(choice.hours.begin(), choice.hours.end(), *hours) != choice.hours.end())
            return {{}, TrArgs("--week-hours lists {1} twice", {MessageText(item)})};
        choice.hours.push_back(*hours);
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    return choice;
}

ExceptionsChoice ExceptionsOf(const CommandLine& commandLine) {
    ExceptionsChoice choice;
    for (const std::string& text : commandLine.exceptions) {
        const ParsedDateRange range = ParseDateRange(text);
        if (!range.range)
            return {{},
                    TrArgs("--except needs a date or FROM..TO: {1} {2}",
                           {Quoted(text), DateTextErrorText(range.error)})};
        choice.ranges.push_back(*range.range);
    }
    return choice;
}

NormRequestChoice NormRequestOf(const CommandLine& commandLine) {
    NormRequest request;
    const auto date = [](const std::string& text, std::string& error) -> std::optional<CivilDate> {
        const ParsedDate parsed = ParseDate(text);
        if (!parsed.date)
            error = TrArgs("--norm: {1} {2}", {Quoted(text), DateTextErrorText(parsed.error)});
        return parsed.date;
    };
    std::string error;
    const auto from = date(commandLine.normDates.at(0), error);
    if (!from)
        return {std::nullopt, error};
    const auto to = date(commandLine.normDates.at(1), error);
    if (!to)
        return {std::nullopt, error};
    if (*from > *to)
        return {std::nullopt,
                TrArgs("--norm: the period ends before it begins ({1} is after {2})",
                       {MessageText(commandLine.normDates[0]), MessageText(commandLine.normDates[1])})};
    request.period = {*from, *to};

    ExceptionsChoice exceptions = ExceptionsOf(commandLine);
    if (!exceptions.error.empty())
        return {std::nullopt, exceptions.error};
    request.exceptions = std::move(exceptions.ranges);

    WeekHoursChoice weeks = WeekHoursOf(commandLine);
    if (!weeks.error.empty())
        return {std::nullopt, weeks.error};
    request.weekHours = std::move(weeks.hours);
    return {std::move(request), {}};
}
