#include "ConsoleCommands.h"
#include "data/HolidayFileCheck.h"
#include "data/HolidayFileLocator.h"
#include "data/Translate.h"

#include <ostream>

namespace {

void PrintVerdict(const LineVerdict& verdict, std::ostream& out) {
    out << "line " << verdict.textLine;
    if (verdict.continued)
        out << " (continued)";
    out << ": " << verdict.text << "\n    " << verdict.meaning << '\n';
    for (const std::string& warning : verdict.warnings)
        out << "    warning: " << warning << '\n';
}

void PrintHeading(const HolidayFileCandidate& file, std::ostream& out) {
    out << "Reading " << file.path.string() << "\n  found in " << DescribeSource(file.source) << '\n';
}

} // namespace

void PrintCheckSummary(const CheckSummary& summary, std::ostream& out) {
    out << "\nWeekdays:";
    for (int day = 0; day < 7; ++day) {
        const int weekday = (day + 1) % 7; // Monday first, as the calendar shows them
        const int kind = summary.kinds[static_cast<std::size_t>(weekday)];
        out << (day == 0 ? " " : ", ") << WeekdayName(weekday) << ' ' << (kind == 1 ? "off" : "working");
    }
    out << "\nYears offered: " << summary.minYear << ".." << summary.maxYear;
    if (summary.records.empty())
        out << " (no dated records: the default range)";
    out << '\n';
    out << "Records: " << summary.records.size() << '\n';
    for (const auto& [year, count] : summary.recordsPerYear)
        out << "  " << year << ": " << count << '\n';
    out << "Lines: " << summary.lines << ", with problems: " << summary.problemLines << '\n';
}

int RunCheckCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    std::optional<HolidayFileCandidate> file;
    if (commandLine.holidays) {
        file = HolidayFileCandidate{*commandLine.holidays, HolidayFileSource::CommandLine};
    } else {
        const LookupEnvironment environment = LookupEnvironment::FromProcess();
        file = FindHolidayFile(environment);
        if (!file) {
            err << "tarvelo: no holiday file found; looked for:\n";
            for (const HolidayFileCandidate& candidate : HolidayFileCandidates(environment))
                err << "  " << candidate.path.string() << '\n';
            err << "Without one the calendar has Saturday and Sunday off and no holidays.\n";
            return EXIT_USAGE;
        }
    }

    CheckSummary summary;
    bool headed = false;
    const HolidayFileStatus status = CheckHolidayFile(
        file->path,
        [&](const LineVerdict& v) {
            if (!headed)
                PrintHeading(*file, out);
            headed = true;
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
        out << "warning: the file is empty; the defaults apply (Saturday and Sunday off, no holidays)\n";
    PrintCheckSummary(summary, out);
    out.flush();
    return summary.problemLines == 0 ? 0 : 1;
}
