#include "CalendarApp.h"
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
    CCalendarApp app(argc, argv);
    return app.InitInstance(outcome.commandLine);
}
