#pragma once

#include "CommandLine.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What the console part made of the command line: an exit status when it ran the command itself, or the
// command line of a command that needs Qt (the window, PDF and PNG export).
struct ConsoleOutcome {
    std::optional<int> status;
    CommandLine commandLine;
};

// Runs what the command line asks for when it needs neither a window nor Qt.
ConsoleOutcome RunConsoleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
