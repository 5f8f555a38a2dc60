#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Runs what the command line asks for when it needs no window; none when the window is wanted.
std::optional<int> RunConsoleCommand(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err);
