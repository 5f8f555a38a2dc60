#include "CalendarApp.h"
#include "DisplayCheck.h"
#include "ExportCommand.h"
#include "app/ConsoleMain.h"
#include "app/FdOutputBuffer.h"
#include "data/Translate.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The catalogues lie in share/locale beside bin/, both in the build tree and in an install.
std::filesystem::path LocaleDir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return executable.parent_path().parent_path() / "share" / "locale";
}

} // namespace

int main(int argc, char* argv[]) {
    InitTranslations(LocaleDir());
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<ConsoleOutcome> outcome;
    {
        // Everything for stdout goes through one checked buffer: a failed write is the command's failure.
        FdOutputBuffer outBuffer(STDOUT_FILENO);
        std::ostream out(&outBuffer);
        outcome = RunConsoleCommand(args, out, std::cerr);
        out.flush();
        if (outBuffer.Error() != 0) {
            std::cerr << "tarvelo: "
                      << TrArgs("cannot write the output: {1}", {std::strerror(outBuffer.Error())}) << '\n';
            return EXIT_FAILURE;
        }
    }
    if (outcome->status)
        return *outcome->status;
    if (outcome->commandLine.command != CommandLine::Command::Window)
        return RunExportCommand(outcome->commandLine, argc, argv, std::cerr);
    const DisplayCheck display = CheckDisplay();
    if (display.problem) {
        std::cerr << "tarvelo: " << *display.problem << '\n';
        return EXIT_FAILURE;
    }
    if (display.useWayland)
        qputenv("QT_QPA_PLATFORM", "wayland");
    CCalendarApp app(argc, argv);
    return app.InitInstance(outcome->commandLine);
}
