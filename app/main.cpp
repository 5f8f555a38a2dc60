#include "ConsoleMain.h"
#include "ExportCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ConsoleOutcome outcome = RunConsoleCommand(args, std::cout, std::cerr);
    if (outcome.status)
        return *outcome.status;
    if (outcome.commandLine.command != CommandLine::Command::Window)
        return RunExportCommand(outcome.commandLine, argc, argv, std::cerr);
    // Until the window exists, a bare start explains the command line.
    std::cout << "tarvelo: the window is not available in this build; showing the command line.\n\n";
    return *RunConsoleCommand({"--help"}, std::cout, std::cerr).status;
}
