#pragma once

#include "app/CommandLine.h"

#include <iosfwd>

// --pdf and --png: the page painted without a window or a display, on a QGuiApplication of its own.
int RunExportCommand(const CommandLine& commandLine, int argc, char* argv[], std::ostream& err);
