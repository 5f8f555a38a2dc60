#include "ConsoleCommands.h"
#include "data/HolidayFileCheck.h"
#include "data/HolidayFileLocator.h"
#include "data/Translate.h"
#include "data/WorkWeek.h"

#include <ostream>

namespace {

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

void PrintVerdict(const LineVerdict& verdict, std::ostream& out) {
    out << (verdict.continued ? TrArgs("line {1} (continued): {2}", {Number(verdict.textLine), verdict.text})
                              : TrArgs("line {1}: {2}", {Number(verdict.textLine), verdict.text}))
        << "\n    " << verdict.meaning << '\n';
    for (const std::string& warning : verdict.warnings)
        out << "    " << TrArgs("warning: {1}", {warning}) << '\n';
}

void PrintHeading(const HolidayFileCandidate& file, std::ostream& out) {
    out << TrArgs("Reading {1}", {file.path.string()}) << "\n  "
        << TrArgs("found in {1}", {DescribeSource(file.source)}) << '\n';
}

} // namespace

void PrintCheckSummary(const CheckSummary& summary, std::ostream& out) {
    std::string weekdays;
    for (int day = 0; day < 7; ++day) {
        const int weekday = (day + 1) % 7; // Monday first, as the calendar shows them
        const bool off = summary.kinds[static_cast<std::size_t>(weekday)] == 1;
        weekdays += day == 0 ? "" : ", ";
        weekdays +=
            off ? TrArgs("{1} off", {WeekdayName(weekday)}) : TrArgs("{1} working", {WeekdayName(weekday)});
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
                err << "  " << candidate.path.string() << '\n';
            err << Tr("Without one the calendar has Saturday and Sunday off and no holidays.") << '\n';
            return EXIT_USAGE;
        }
    }

    CheckSummary summary;
    bool headed = false; // the heading waits until the file proves readable
    const HolidayFileStatus status = CheckHolidayFile(
        file->path,
        [&](const LineVerdict& v) {
            if (!headed)
                PrintHeading(*file, out);
            headed = true;
            if (v.problem || !commandLine.problemsOnly)
                PrintVerdict(v, out);
        },
        summary);
    if (status.state != HolidayFileState::Read) {
        out.flush();
        err << "tarvelo: "
            << TrArgs("cannot read the holiday file {1}: {2}", {file->path.string(), DescribeProblem(status)})
            << '\n';
        return EXIT_USAGE;
    }
    if (!headed)
        PrintHeading(*file, out);
    if (summary.empty)
        out << Tr("warning: the file is empty; the defaults apply (Saturday and Sunday off, no holidays)")
            << '\n';
    PrintCheckSummary(summary, out);
    out.flush();
    return summary.problemLines == 0 ? 0 : 1;
}
