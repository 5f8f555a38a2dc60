#pragma once

#include "Roster.h"

#include <optional>
#include <string>
#include <string_view>

// A roster kept as text, one setting a line ("#" starts a comment):
//   name: Пост 1
//   pattern: Д Н О В
//   start: 01.01.2026
//   shift: Д=08:00-20:00/1
//   day: 14.02.2026 В
// "pattern" and "start" once each; "shift" and "day" (one day's code changed) as often as needed.
struct RosterFileContents {
    Roster roster; // the default shift codes, then the file's
    bool hasStart = false;
};

struct ParsedRosterFile {
    std::optional<RosterFileContents> contents;
    std::string error; // "line 3: ..." when `contents` is empty
};

inline constexpr std::size_t MAX_ROSTER_FILE_BYTES = 64 * 1024;

[[nodiscard]] ParsedRosterFile ParseRosterFile(std::string_view text);

// What is wrong with a roster's name for its file (a message for TrNoop's table), or null: a name is one
// line without "#", which starts a comment.
[[nodiscard]] const char* RosterNameProblem(std::string_view name);

// The file ParseRosterFile reads back as `roster`: its name (when it has one and RosterNameProblem finds
// nothing), pattern, start, every shift code and every changed day.
[[nodiscard]] std::string RosterFileText(const Roster& roster);
