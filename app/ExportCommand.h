#pragma once

#include "CommandLine.h"

#include <iosfwd>

// --pdf and --png: the page painted without a window or a display. Needs a QGuiApplication.
int RunExportCommand(const CommandLine& commandLine, std::ostream& err);
