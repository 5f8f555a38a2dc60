#include "ConsoleCommands.h"
#include "FormatsLoader.h"
#include "data/HolidayFileCheck.h"
#include "data/HolidayFileLocator.h"
#include "data/Translate.h"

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
        out << TrArgs("Would update {1}", {prepared.target.string()}) << '\n';
    else if (prepared.createdFrom)
        out << TrArgs("Would create {1} from {2}", {prepared.target.string(), prepared.createdFrom->string()})
            << '\n';
    else
        out << TrArgs("Would create {1}", {prepared.target.string()}) << '\n';
    PrintChanges(prepared, out);
    out << Tr("Lines to add:") << '\n';
    for (const HolidaySection& section : prepared.sections) {
        out << section.header << '\n';
        for (const std::string& line : section.lines)
            out << line << '\n';
    }
    out << Tr("Nothing was written (--dry-run).") << '\n';
}

void PrintWritten(const CommandLine& commandLine, const PreparedImport& prepared, std::ostream& out) {
    out << TrArgs("Wrote {1}", {prepared.target.string()});
    if (prepared.createdFrom)
        out << ' ' << TrArgs("(created from {1})", {prepared.createdFrom->string()});
    out << '\n';
    if (prepared.targetExists)
        out << TrArgs("The previous version is kept as {1}.bak", {prepared.target.string()}) << '\n';
    PrintChanges(prepared, out);

    CheckSummary summary;
    const HolidayFileStatus checked = CheckHolidayFile(
        prepared.target, [](const LineVerdict&) {}, summary);
    if (checked.state == HolidayFileState::Read)
        PrintCheckSummary(summary, out);
    const std::string holidays = commandLine.into ? " --holidays " + ShellWord(prepared.target.string()) : "";
    out << '\n' << Tr("Compare each year's norms with the official ones:") << '\n';
    for (const HolidaySection& section : prepared.sections)
        out << "  tarvelo --table --year " << section.year << holidays << '\n';
}

} // namespace

int RunImportCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const FormatsModule* const formats = FormatsForCommand(err);
    if (formats == nullptr)
        return 1;
    const ImportRequest request{commandLine.importFile, commandLine.into, commandLine.replace};
    const PreparedImport prepared = formats->prepareImport(request, LookupEnvironment::FromProcess());
    if (!prepared.Ok()) {
        err << "tarvelo: " << prepared.error << '\n';
        return 1;
    }
    if (commandLine.dryRun) {
        PrintDryRun(prepared, out);
        return 0;
    }
    if (const auto problem = formats->applyImport(prepared, {})) {
        err << "tarvelo: " << *problem << '\n';
        return 1;
    }
    PrintWritten(commandLine, prepared, out);
    out.flush();
    return 0;
}
