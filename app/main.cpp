#include "ConsoleMain.h"
#include "ExportCommand.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Export paints off screen: no display is needed, whatever the environment says.
int RunExport(const CommandLine& commandLine, int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    return RunExportCommand(commandLine, std::cerr);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ConsoleOutcome outcome = RunConsoleCommand(args, std::cout, std::cerr);
    if (outcome.status)
        return *outcome.status;
    if (outcome.commandLine.command != CommandLine::Command::Window)
        return RunExport(outcome.commandLine, argc, argv);
    // Until the window exists, a bare start explains the command line.
    std::cout << "tarvelo: the window is not available in this build; showing the command line.\n\n";
    return *RunConsoleCommand({"--help"}, std::cout, std::cerr).status;
}
