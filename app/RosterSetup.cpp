#include "RosterSetup.h"

#include "CalendarDocFactory.h"
#include "HolidayDataReport.h"
#include "PeriodRequest.h"
#include "RosterStore.h"
#include "data/DateText.h"
#include "data/LocalDate.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "roster/RosterFile.h"
#include "roster/RosterPattern.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

// A request that cannot be counted: the line for stderr and the exit status.
struct RosterFailure {
    std::string message;
    int status = EXIT_USAGE;
};

std::string Quoted(std::string_view text) {
    return "\"" + MessageText(text) + "\"";
}

std::optional<RosterFailure> ReadRosterFile(const std::filesystem::path& path, RosterFileContents& contents) {
    ReadRosterResult read = ReadRosterFileAt(path);
    if (!read.contents)
        return RosterFailure{std::move(read.error), read.unreadable ? EXIT_FAILURE : EXIT_USAGE};
    contents = std::move(*read.contents);
    return std::nullopt;
}

std::optional<RosterFailure> ReadRoster(const CommandLine& commandLine, RosterFileContents& contents) {
    if (commandLine.rosterFile)
        return ReadRosterFile(*commandLine.rosterFile, contents);
    const std::string& text = commandLine.rosterPattern.value_or(std::string());
    ParsedPattern pattern = ParsePattern(text);
    if (!pattern.error.empty())
        return RosterFailure{TrArgs("--roster {1}: {2}", {Quoted(text), pattern.error})};
    contents.roster.cycle = std::move(pattern.codes);
    for (const Shift& shift : DefaultShifts())
        contents.roster.SetShift(shift);
    return std::nullopt;
}

std::optional<RosterFailure> ReadDate(const std::string& option, const std::string& text, CivilDate& date) {
    const ParsedDate parsed = ParseDate(text);
    if (!parsed.date)
        return RosterFailure{TrArgs("{1}: {2} {3}", {option, Quoted(text), DateTextErrorText(parsed.error)})};
    date = *parsed.date;
    return std::nullopt;
}

// The period: FROM TO, --year, the start's year, or this year.
std::optional<RosterFailure> ReadPeriod(const CommandLine& commandLine, const std::optional<CivilDate>& start,
                                        DateRange& period) {
    const std::string option = commandLine.rosterFile ? "--roster-file" : "--roster";
    if (commandLine.rosterDates.size() == 2) {
        if (auto failure = ReadDate(option, commandLine.rosterDates[0], period.from))
            return failure;
        if (auto failure = ReadDate(option, commandLine.rosterDates[1], period.to))
            return failure;
        if (period.from > period.to)
            return RosterFailure{TrArgs(
                "{1}: the period ends before it begins ({2} is after {3})",
                {option, MessageText(commandLine.rosterDates[0]), MessageText(commandLine.rosterDates[1])})};
        return std::nullopt;
    }
    const int year = commandLine.year ? *commandLine.year : start ? start->year : CurrentLocalDate().year;
    period = {{year, 1, 1}, {year, 12, 31}};
    return std::nullopt;
}

std::optional<RosterFailure> SetUp(const CommandLine& commandLine, RosterSetup& setup) {
    RosterFileContents contents;
    if (auto failure = ReadRoster(commandLine, contents))
        return failure;
    Roster& roster = contents.roster;
    for (const std::string& text : commandLine.shifts) {
        ParsedShift shift = ParseShift(text);
        if (!shift.shift)
            return RosterFailure{TrArgs("--shift {1}: {2}", {Quoted(text), shift.error})};
        roster.SetShift(std::move(*shift.shift));
    }
    const bool hasShift =
        std::ranges::any_of(roster.cycle,
                            [&](const std::string& code) { return roster.ShiftOf(code) != nullptr; }) ||
        std::ranges::any_of(roster.changedDays,
                            [&](const auto& day) { return roster.ShiftOf(day.second) != nullptr; });
    if (!hasShift)
        return RosterFailure{
            Tr("the roster has no shift: its codes are all days off; give a code's times with "
               "--shift CODE=HH:MM-HH:MM")};

    std::optional<CivilDate> start;
    if (commandLine.rosterStart) {
        start.emplace();
        if (auto failure = ReadDate("--start", *commandLine.rosterStart, *start))
            return failure;
    } else if (contents.hasStart) {
        start = roster.start;
    }
    if (auto failure = ReadPeriod(commandLine, start, setup.request.period))
        return failure;
    roster.start = start.value_or(setup.request.period.from);

    ExceptionsChoice exceptions = ExceptionsOf(commandLine);
    if (!exceptions.error.empty())
        return RosterFailure{exceptions.error};
    setup.request.absences = std::move(exceptions.ranges);
    if (commandLine.weekHours) {
        const WeekHoursChoice weeks = WeekHoursOf(commandLine);
        if (!weeks.error.empty())
            return RosterFailure{weeks.error};
        if (weeks.hours.size() != 1)
            return RosterFailure{Tr("--week-hours takes one number of hours with a roster")};
        setup.request.weekHours = weeks.hours.front();
    }
    setup.request.accounting = commandLine.accounting;
    setup.roster = std::move(roster);
    return std::nullopt;
}

} // namespace

std::optional<CountedRoster> CountRosterOf(const CommandLine& commandLine, std::ostream& err, int& status) {
    CountedRoster counted;
    if (const auto failure = SetUp(commandLine, counted.setup)) {
        err << MessageLine(failure->message);
        status = failure->status;
        return std::nullopt;
    }
    counted.doc = MakeCalendarDoc(commandLine);
    const DateRange& period = counted.setup.request.period;
    if (!ReportHolidayData(*counted.doc, period.from.year, period.to.year, err)) {
        status = EXIT_FAILURE;
        return std::nullopt;
    }
    counted.balance = CountRoster(counted.setup.roster, counted.Calendar(), counted.setup.request);
    status = EXIT_SUCCESS;
    return counted;
}
