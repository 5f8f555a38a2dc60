#include "CheckFindingText.h"
#include "ConsoleCommands.h"
#include "data/HolidayFileCheck.h"
#include "data/HolidayFileLocator.h"
#include "data/HolidayLayers.h"
#include "data/MessageText.h"
#include "data/RegionFiles.h"
#include "data/Translate.h"
#include "data/WorkWeek.h"
#include "data/YearText.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

namespace {

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

// A warning with the same words on several lines, told once: a six-day file warns on every Saturday line.
struct RepeatedWarning {
    std::string text;
    std::vector<std::uint64_t> lines;
};

// The warnings (not the notes) of the lines that repeat, in the order they first appear.
std::vector<RepeatedWarning> RepeatedWarnings(const std::vector<CheckedLine>& lines) {
    std::vector<RepeatedWarning> all;
    for (const CheckedLine& line : lines) {
        for (auto warning = line.findings.begin() + 1; warning != line.findings.end(); ++warning) {
            if (IsCheckNote(warning->code))
                continue;
            const std::string text = FindingText(*warning);
            auto same =
                std::find_if(all.begin(), all.end(), [&text](const auto& w) { return w.text == text; });
            if (same == all.end())
                same = all.insert(all.end(), {text, {}});
            if (same->lines.empty() || same->lines.back() != line.textLine)
                same->lines.push_back(line.textLine);
        }
    }
    std::erase_if(all, [](const RepeatedWarning& w) { return w.lines.size() < 2; });
    return all;
}

bool IsRepeated(const std::vector<RepeatedWarning>& repeated, const CheckFinding& finding) {
    return !IsCheckNote(finding.code) &&
           std::any_of(repeated.begin(), repeated.end(),
                       [text = FindingText(finding)](const auto& w) { return w.text == text; });
}

// The line, what it is, its notes and its warnings but those told once for all (`repeated`); nothing when
// the line has no other problem.
void PrintLine(const CheckedLine& line, const std::vector<RepeatedWarning>& repeated, std::ostream& out) {
    std::vector<std::string> more;
    bool warned = false;
    for (auto finding = line.findings.begin() + 1; finding != line.findings.end(); ++finding) {
        if (IsRepeated(repeated, *finding))
            continue;
        warned = warned || !IsCheckNote(finding->code);
        more.push_back(IsCheckNote(finding->code) ? TrArgs("note: {1}", {FindingText(*finding)})
                                                  : TrArgs("warning: {1}", {FindingText(*finding)}));
    }
    const CheckedLine what{line.textLine, line.continued, {}, {line.findings.front()}};
    if (!repeated.empty() && !warned && !what.Problem() && line.findings.size() > more.size() + 1)
        return;
    out << LineHeadingText(line) << "\n    " << FindingText(line.findings.front()) << '\n';
    for (const std::string& text : more)
        out << "    " << text << '\n';
}

void PrintRepeated(const std::vector<RepeatedWarning>& repeated, std::ostream& out) {
    for (const RepeatedWarning& warning : repeated) {
        std::string numbers;
        for (const std::uint64_t line : warning.lines)
            numbers += (numbers.empty() ? "" : ", ") + Number(line);
        out << TrArgs("warning on {1} lines ({2}): {3}",
                      {Number(warning.lines.size()), numbers, warning.text})
            << '\n';
    }
}

void PrintHeading(const HolidayFileCandidate& file, const std::optional<std::string>& region,
                  std::ostream& out) {
    out << TrArgs("Reading {1}", {PathText(file.path)}) << "\n  "
        << TrArgs("found in {1}", {DescribeSource(file.source)}) << '\n';
    if (region)
        out << "  " << TrArgs("read as the calendar of region {1}, added to the federal one", {*region})
            << '\n';
}

// The file to check: FILE, the region's file of the look-up, or the holiday file of the look-up.
std::optional<HolidayFileCandidate> FileToCheck(const CommandLine& commandLine, std::ostream& err) {
    if (commandLine.holidays)
        return HolidayFileCandidate{*commandLine.holidays, HolidayFileSource::CommandLine};
    const LookupEnvironment environment = LookupEnvironment::FromProcess();
    // The region's file exists: the command line refuses a region without one.
    if (commandLine.region)
        return FindRegionFile(environment, *commandLine.region);
    std::optional<HolidayFileCandidate> file = FindHolidayFile(environment);
    if (!file) {
        err << MessageLine(Tr("no holiday file found; looked for:"));
        for (const HolidayFileCandidate& candidate : HolidayFileCandidates(environment))
            err << "  " << PathText(candidate.path) << '\n';
        err << Tr("Without one the calendar has Saturday and Sunday off and no holidays.") << '\n';
    }
    return file;
}

// Which file each year comes from, when the shipped file is read beneath the one checked.
void PrintYearFiles(const LayeredHolidays& data, std::ostream& out) {
    if (!data.provenance.shipped)
        return;
    std::map<std::filesystem::path, std::vector<int>> years;
    for (const auto& [year, file] : data.provenance.yearFiles)
        years[file].push_back(year);
    const HolidayFileCandidate& shipped = *data.provenance.shipped;
    out << '\n' << TrArgs("Beneath it, the shipped calendar is read: {1}", {PathText(shipped.path)}) << '\n';
    if (data.provenance.shippedStatus.state != HolidayFileState::Read) {
        out << "  " << TrArgs("it cannot be read: {1}", {DescribeProblem(data.provenance.shippedStatus)})
            << '\n';
        return;
    }
    const auto listed = [&years](const std::filesystem::path& file) {
        const auto found = years.find(file);
        return found == years.end() ? Tr("none") : YearRunsText(found->second);
    };
    out << TrArgs("Years from this file: {1}", {listed(data.source->path)}) << '\n'
        << TrArgs("Years from the shipped calendar: {1}", {listed(shipped.path)}) << '\n';
}

// The weekly days off a holiday file sets, and the years the program offers with it.
void PrintWeekdays(const CheckSummary& summary, std::ostream& out) {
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
}

} // namespace

void PrintCheckSummary(const CheckSummary& summary, std::ostream& out) {
    if (summary.role == HolidayFileRole::Region) {
        out << '\n' << Tr("Weekdays: the federal file's (a region's file sets none)") << '\n';
    } else {
        PrintWeekdays(summary, out);
    }
    out << TrArgs("Records: {1}", {Number(summary.records.size())}) << '\n';
    for (const auto& [year, count] : summary.recordsPerYear)
        out << "  " << year << ": " << count << '\n';
    out << TrArgs("Lines: {1}, with problems: {2}", {Number(summary.lines), Number(summary.problemLines)})
        << '\n';
}

int RunCheckCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const std::optional<HolidayFileCandidate> file = FileToCheck(commandLine, err);
    if (!file)
        return EXIT_USAGE;
    // A region's file is known by --region or by its place, regions/CODE.txt.
    const std::optional<std::string> region =
        commandLine.region ? commandLine.region : RegionCodeOfPath(file->path);
    const HolidayFileCheck check =
        CheckHolidayFile(file->path, region ? HolidayFileRole::Region : HolidayFileRole::Federal);
    if (check.status.state != HolidayFileState::Read) {
        err << MessageLine(TrArgs("cannot read the holiday file {1}: {2}",
                                  {PathText(file->path), DescribeProblem(check.status)}));
        return EXIT_USAGE;
    }
    PrintHeading(*file, region, out);
    // Line by line, every finding is shown; the problems alone are grouped.
    const std::vector<RepeatedWarning> repeated =
        commandLine.problemsOnly ? RepeatedWarnings(check.lines) : std::vector<RepeatedWarning>();
    for (const CheckedLine& line : check.lines)
        if (line.Problem() || !commandLine.problemsOnly)
            PrintLine(line, repeated, out);
    PrintRepeated(repeated, out);
    if (check.summary.empty)
        out << Tr("warning: the file is empty; the defaults apply (Saturday and Sunday off, no holidays)")
            << '\n';
    PrintCheckSummary(check.summary, out);
    if (!commandLine.holidays)
        PrintYearFiles(LoadLayeredHolidays(LookupEnvironment::FromProcess(),
                                           commandLine.region ? RegionFileRelativePath(*commandLine.region)
                                                              : std::filesystem::path(HOLIDAY_FILE_NAME)),
                       out);
    out.flush();
    return check.summary.problemLines == 0 ? 0 : 1;
}
