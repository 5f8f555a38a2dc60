// The entry point of the window module; built into tarvelo-window.so only. What main() did with Qt: --pdf
// and --png on an off-screen application, else the display checked and the main window run.
#include "CalendarApp.h"
#include "DisplayCheck.h"
#include "ExportCommand.h"
#include "app/WindowModule.h"
#include "data/MessageText.h"

#include <QtGlobal>
#include <cstdlib>
#include <ostream>

namespace {

int Run(const WindowRequest& request) {
    if (request.commandLine.command != CommandLine::Command::Window)
        return RunExportCommand(request.commandLine, request.argc, request.argv, request.err);
    const DisplayCheck display = CheckDisplay();
    if (display.problem) {
        request.err << MessageLine(*display.problem);
        return EXIT_FAILURE;
    }
    if (display.useWayland)
        qputenv("QT_QPA_PLATFORM", "wayland");
    CCalendarApp app(request.argc, request.argv);
    return app.InitInstance(request.commandLine);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const WindowModule* tarvelo_window_module() {
    static constexpr WindowModule table{MakeWindowModuleStamp(), &Run};
    return &table;
}
