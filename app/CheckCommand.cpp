#include "CheckFindingText.h"
#include "ConsoleCommands.h"
#include "data/HolidayFileCheck.h"
#include "data/HolidayFileLocator.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/WorkWeek.h"

#include <ostream>

namespace {

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

void PrintLine(const CheckedLine& line, std::ostream& out) {
    out << LineHeadingText(line) << "\n    " << FindingText(line.findings.front()) << '\n';
    for (auto warning = line.findings.begin() + 1; warning != line.findings.end(); ++warning)
        out << "    " << TrArgs("warning: {1}", {FindingText(*warning)}) << '\n';
}

void PrintHeading(const HolidayFileCandidate& file, std::ostream& out) {
    out << TrArgs("Reading {1}", {PathText(file.path)}) << "\n  "
        << TrArgs("found in {1}", {DescribeSource(file.source)}) << '\n';
}

} // namespace

void PrintCheckSummary(const CheckSummary& summary, std::ostream& out) {
    std::string weekdays;
    for (int day = 0; day < 7; ++day) {
        const int weekday = (day + 1) % 7; // Monday first, as the calendar shows them
        const bool off = summary.kinds[static_cast<std::size_t>(weekday)] == 1;
        weekdays += day == 0 ? "" : ", ";
        weekdays += off ? TrArgs("{1} off", {CheckWeekdayName(weekday)})
                        : TrArgs("{1} working", {CheckWeekdayName(weekday)});
    }
    out << '\n' << TrArgs("Weekdays: {1}", {weekdays}) << '\n';
    if (const std::string schedule = ScheduleHoursWarning(WeekendOf(summary.kinds)); !schedule.empty())
        out << TrArgs("warning: {1}", {schedule}) << '\n';
    const std::string range = std::to_string(summary.minYear) + ".." + std::to_string(summary.maxYear);
    out << (summary.records.empty()
                ? TrArgs("Years offered: {1} (no dated records: the default range)", {range})
                : TrArgs("Years offered: {1}", {range}))
        << '\n';
    out << TrArgs("Records: {1}", {Number(summary.records.size())}) << '\n';
    for (const auto& [year, count] : summary.recordsPerYear)
        out << "  " << year << ": " << count << '\n';
    out << TrArgs("Lines: {1}, with problems: {2}", {Number(summary.lines), Number(summary.problemLines)})
        << '\n';
}

int RunCheckCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    std::optional<HolidayFileCandidate> file;
    if (commandLine.holidays) {
        file = HolidayFileCandidate{*commandLine.holidays, HolidayFileSource::CommandLine};
    } else {
        const LookupEnvironment environment = LookupEnvironment::FromProcess();
        file = FindHolidayFile(environment);
        if (!file) {
            err << "tarvelo: " << Tr("no holiday file found; looked for:") << '\n';
            for (const HolidayFileCandidate& candidate : HolidayFileCandidates(environment))
                err << "  " << PathText(candidate.path) << '\n';
            err << Tr("Without one the calendar has Saturday and Sunday off and no holidays.") << '\n';
            return EXIT_USAGE;
        }
    }

    const HolidayFileCheck check = CheckHolidayFile(file->path);
    if (check.status.state != HolidayFileState::Read) {
        err << "tarvelo: "
            << TrArgs("cannot read the holiday file {1}: {2}",
                      {PathText(file->path), DescribeProblem(check.status)})
            << '\n';
        return EXIT_USAGE;
    }
    PrintHeading(*file, out);
    for (const CheckedLine& line : check.lines)
        if (line.Problem() || !commandLine.problemsOnly)
            PrintLine(line, out);
    if (check.summary.empty)
        out << Tr("warning: the file is empty; the defaults apply (Saturday and Sunday off, no holidays)")
            << '\n';
    PrintCheckSummary(check.summary, out);
    out.flush();
    return check.summary.problemLines == 0 ? 0 : 1;
}
