#pragma once

#include "data/HolidayFileLocator.h"
#include "roster/RosterFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's rosters: files in the roster file's text format (roster/RosterFile.h) in the folder of the
// user's own holiday file, $XDG_DATA_HOME/Tarvelo/rosters, so that --roster-file reads what the window keeps.

// The folder, or empty when neither XDG_DATA_HOME nor HOME is set.
[[nodiscard]] std::filesystem::path UserRosterFolder(const LookupEnvironment& environment);

// A roster file read: its contents, or the reason (one line, the file named) and whether the file could not
// be read at all (else its text is wrong).
struct ReadRosterResult {
    std::optional<RosterFileContents> contents;
    std::string error;
    bool unreadable = false;
};

[[nodiscard]] ReadRosterResult ReadRosterFileAt(const std::filesystem::path& path);

struct StoredRoster {
    std::filesystem::path file;
    std::string name; // the file's "name:", or the file's name without ".txt"
};

// The folder's *.txt rosters that read well, by name.
[[nodiscard]] std::vector<StoredRoster> ListUserRosters(const std::filesystem::path& folder);

// "Пост 1.txt": the name with the characters a file name should not hold ("/", control characters, a
// leading dot) as "_"; "график.txt" for an empty name.
[[nodiscard]] std::string RosterFileNameFor(std::string_view name);

// Writes the roster as `folder`/RosterFileNameFor(its name), the folder made when missing, the file whole or
// not at all. The file written, or the error (one line).
struct SavedRoster {
    std::filesystem::path file;
    std::string error;
};

[[nodiscard]] SavedRoster SaveUserRoster(const std::filesystem::path& folder, const Roster& roster);
