#pragma once

#include "CommandLine.h"
#include "data/ModuleStamp.h"

#include <cstdint>
#include <iosfwd>

// Everything that paints — the main window, printing, and the --pdf and --png exports — is built on Qt as
// a module, tarvelo-window.so (app/qt/), which the program loads only for those commands: the commands that
// paint nothing start without any Qt library. The module hands out a table whose one entry runs the command;
// the loader checks the table's stamp (data/ModuleStamp.h) before it calls it.

struct WindowRequest {
    const CommandLine& commandLine; // its command is the window, --pdf or --png
    int& argc;                      // main()'s own, which Qt's application keeps
    char** argv;
    std::ostream& err;
};

// Raised by hand when the table's meaning changes without its layout.
inline constexpr std::uint32_t WINDOW_MODULE_ABI = 1;

struct WindowModule {
    ModuleStamp stamp;
    // Runs the request's command; the process's exit status.
    int (*run)(const WindowRequest&) = nullptr;
};

// Every type that crosses the table, and those inside them. A type added to the request joins this list.
[[nodiscard]] constexpr std::uint64_t WindowLayout() {
    return LayoutFingerprint<ModuleStamp, WindowModule, WindowRequest, CommandLine, PdfExportOptions,
                             PngExportOptions>();
}

[[nodiscard]] constexpr ModuleStamp MakeWindowModuleStamp() {
    return {WINDOW_MODULE_ABI, WindowLayout()};
}

// The module's one exported symbol: extern "C" const WindowModule* tarvelo_window_module().
inline constexpr const char* WINDOW_MODULE_ENTRY = "tarvelo_window_module";
