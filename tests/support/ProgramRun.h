#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a run of a program gave: its exit status (128 + the signal when a signal ended it) and its output.
struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

struct ProgramRunOptions {
    std::map<std::string, std::string> env; // the whole environment of the run
    std::optional<std::filesystem::path>
        stdoutFile; // a file (e.g. /dev/full) as stdout in place of capturing it
    std::filesystem::path workingDir = "/";
    bool stdoutTerminal =
        false; // stdout a pseudo-terminal (raw, no line-feed translation) in place of a file
};

// A user with an empty home at `home`, working there: only the data installed beside the program is found.
[[nodiscard]] ProgramRunOptions CleanRun(const std::filesystem::path& home, std::string lang = "C");

// Runs `program` with `args` and no input, as a user's shell would.
[[nodiscard]] ProgramResult RunProgram(const std::filesystem::path& program,
                                       const std::vector<std::string>& args,
                                       const ProgramRunOptions& options);

// The lines of `text`, each without its line feed.
[[nodiscard]] std::vector<std::string> SplitLines(const std::string& text);
