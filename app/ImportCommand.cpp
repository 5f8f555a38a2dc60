#include "ConsoleCommands.h"
#include "FormatsLoader.h"
#include "data/HolidayFileCheck.h"
#include "data/HolidayFileLocator.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <algorithm>
#include <ostream>

namespace {

// A path as a shell reads it back: single-quoted unless it is plain.
std::string ShellWord(const std::string& text) {
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                               "_-./+,:@") == std::string::npos)
        return text;
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string YearList(const std::vector<int>& years) {
    std::string text;
    for (const int year : years)
        text += (text.empty() ? "" : ", ") + std::to_string(year);
    return text.empty() ? Tr("none") : text;
}

// A note for each year skipped because it is there, a warning for each whose totals disagree with its day
// lists (skipped, or imported from them with --trust-days; under --dry-run, to be).
void PrintYearNotes(const PreparedImport& prepared, bool dryRun, std::ostream& err) {
    for (const YearOutcome& outcome : prepared.outcomes) {
        const std::string year = std::to_string(outcome.year);
        if (outcome.refused || outcome.reason.empty())
            continue;
        if (outcome.verdict == YearVerdict::AlreadyThere || outcome.verdict == YearVerdict::SameAsFederal)
            err << MessageLine(TrArgs("note: {1} skipped: {2}", {year, outcome.reason}));
        else if (outcome.verdict == YearVerdict::Inconsistent)
            err << MessageLine(TrArgs("warning: {1} skipped: {2}", {year, outcome.reason}));
        else if (outcome.verdict == YearVerdict::Imported && dryRun)
            err << MessageLine(
                TrArgs("warning: {1} would be imported from its day lists: {2}", {year, outcome.reason}));
        else if (outcome.verdict == YearVerdict::Imported)
            err << MessageLine(
                TrArgs("warning: {1} imported from its day lists: {2}", {year, outcome.reason}));
    }
}

// The refusals behind an import that wrote nothing, each on its line, when there is more than one year. A
// year refused alone is the error itself, which names it already.
void PrintRefusals(const PreparedImport& prepared, std::ostream& err) {
    if (prepared.outcomes.size() < 2)
        return;
    const auto refused = std::count_if(prepared.outcomes.begin(), prepared.outcomes.end(),
                                       [](const YearOutcome& outcome) { return outcome.refused; });
    for (const YearOutcome& outcome : prepared.outcomes) {
        if (outcome.refused && refused == 1)
            continue;
        if (outcome.verdict != YearVerdict::Imported && outcome.reason != prepared.error)
            err << MessageLine(std::to_string(outcome.year) + ": " + outcome.reason);
    }
}

void PrintSummary(const PreparedImport& prepared, bool dryRun, std::ostream& out) {
    std::vector<int> skipped;
    std::vector<int> refused;
    for (const YearOutcome& outcome : prepared.outcomes) {
        if (outcome.verdict != YearVerdict::Imported)
            (outcome.refused ? refused : skipped).push_back(outcome.year);
    }
    const std::string imported = YearList(prepared.YearsWith(YearVerdict::Imported));
    out << (dryRun ? TrArgs("Would import: {1}; would skip: {2}; refused: {3}",
                            {imported, YearList(skipped), YearList(refused)})
                   : TrArgs("Imported: {1}; skipped: {2}; refused: {3}",
                            {imported, YearList(skipped), YearList(refused)}))
        << '\n';
}

void PrintChanges(const PreparedImport& prepared, std::ostream& out) {
    for (const HolidaySection& section : prepared.sections) {
        const std::size_t replaced = prepared.update.existing.at(section.year);
        out << TrArgs("{1}: {2} dated lines",
                      {std::to_string(section.year), std::to_string(RecordCount(section))});
        if (replaced > 0)
            out << TrArgs(", replacing {1}", {std::to_string(replaced)});
        out << '\n';
    }
}

void PrintDryRun(const PreparedImport& prepared, std::ostream& out) {
    if (prepared.targetExists)
        out << TrArgs("Would update {1}", {PathText(prepared.target)}) << '\n';
    else if (prepared.createdFrom)
        out << TrArgs("Would create {1} from {2}",
                      {PathText(prepared.target), PathText(*prepared.createdFrom)})
            << '\n';
    else
        out << TrArgs("Would create {1}", {PathText(prepared.target)}) << '\n';
    PrintChanges(prepared, out);
    PrintSummary(prepared, true, out);
    out << Tr("Lines to add:") << '\n';
    for (const HolidaySection& section : prepared.sections) {
        out << section.header << '\n';
        for (const std::string& line : section.lines)
            out << line << '\n';
    }
    out << Tr("Nothing was written (--dry-run).") << '\n';
}

void PrintWritten(const CommandLine& commandLine, const PreparedImport& prepared, std::ostream& out) {
    out << TrArgs("Wrote {1}", {PathText(prepared.target)});
    if (prepared.createdFrom)
        out << ' ' << TrArgs("(created from {1})", {PathText(*prepared.createdFrom)});
    out << '\n';
    if (prepared.targetExists)
        out << TrArgs("The previous version is kept as {1}.bak", {PathText(prepared.target)}) << '\n';
    PrintChanges(prepared, out);
    PrintSummary(prepared, false, out);

    const HolidayFileRole role = commandLine.region ? HolidayFileRole::Region : HolidayFileRole::Federal;
    if (const HolidayFileCheck checked = CheckHolidayFile(prepared.target, role);
        checked.status.state == HolidayFileState::Read)
        PrintCheckSummary(checked.summary, out);
    // A region's norms are its file added to the federal one: --region; --holidays names a federal file.
    const std::string file =
        commandLine.region ? " --region " + *commandLine.region
        : commandLine.into
            ? " --holidays " + MessageText(ShellWord(prepared.target.string()), PATH_TEXT_LIMIT)
            : "";
    out << '\n' << Tr("Compare each year's norms with the official ones:") << '\n';
    for (const HolidaySection& section : prepared.sections)
        out << "  tarvelo --table --year " << section.year << file << '\n';
}

} // namespace

int RunImportCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const FormatsModule* const formats = FormatsForCommand(err);
    if (formats == nullptr)
        return 1;
    ImportRequest request;
    request.source = commandLine.importFile;
    request.into = commandLine.into;
    request.replace = commandLine.replace;
    request.years = commandLine.importYears;
    request.trustDays = commandLine.trustDays;
    request.region = commandLine.region;
    const LookupEnvironment environment = LookupEnvironment::FromProcess();
    PreparedImport prepared = formats->prepareImport({request, environment});
    if (!prepared.Ok()) {
        PrintRefusals(prepared, err);
        err << MessageLine(prepared.error);
        return 1;
    }
    if (commandLine.dryRun) {
        PrintYearNotes(prepared, true, err);
        PrintDryRun(prepared, out);
        return 0;
    }
    if (const auto problem = formats->applyImport({prepared, environment})) {
        PrintRefusals(prepared, err);
        err << MessageLine(*problem);
        return 1;
    }
    PrintYearNotes(prepared, false, err);
    PrintWritten(commandLine, prepared, out);
    out.flush();
    return 0;
}
