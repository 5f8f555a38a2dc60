#include "ConsoleMain.h"

#include "CommandLine.h"
#include "ConsoleCommands.h"
#include "data/MessageText.h"
#include "data/RegionFiles.h"
#include "data/Translate.h"

#include <ostream>

ConsoleOutcome RunConsoleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.commandLine) {
        err << MessageLine(parsed.error) << Tr("Try 'tarvelo --help' for more information.") << '\n';
        return {EXIT_USAGE, {}};
    }
    const CommandLine& commandLine = *parsed.commandLine;
    // A region is known by its file; only an import may start a region's file of its own, and --check FILE
    // reads FILE as the region's.
    const bool fileGiven = commandLine.command == CommandLine::Command::Check && commandLine.holidays;
    if (commandLine.region && commandLine.command != CommandLine::Command::Import && !fileGiven &&
        !FindRegionFile(LookupEnvironment::FromProcess(), *commandLine.region)) {
        err << MessageLine(MissingRegionText(*commandLine.region, LookupEnvironment::FromProcess()))
            << Tr("Try 'tarvelo --regions' for the regions with a calendar file.") << '\n'
            << TrArgs("'tarvelo --import FILE --region {1}' starts the region's own file.",
                      {*commandLine.region})
            << '\n';
        return {EXIT_USAGE, {}};
    }
    switch (commandLine.command) {
    case CommandLine::Command::Help:
        out << UsageText();
        return {0, commandLine};
    case CommandLine::Command::Version:
        out << VersionText();
        return {0, commandLine};
    case CommandLine::Command::Table:
        return {RunTableCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Norm:
        return {RunNormCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Check:
        return {RunCheckCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Import:
        return {RunImportCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Days:
        return {RunDaysCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Xlsx:
        return {RunXlsxCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Regions:
        return {RunRegionsCommand(out), commandLine};
    case CommandLine::Command::Roster:
        // The printed page is painted on Qt, as --pdf is.
        if (commandLine.rosterOutput == CommandLine::RosterOutput::Pdf)
            break;
        return {RunRosterCommand(commandLine, out, err), commandLine};
    case CommandLine::Command::Window:
    case CommandLine::Command::Pdf:
    case CommandLine::Command::Png:
        break;
    }
    return {std::nullopt, commandLine};
}
