#pragma once

#include "AtomicFile.h"
#include "HolidayFileUpdate.h"
#include "HolidayLineGenerator.h"
#include "ProductionCalendar.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct LookupEnvironment;

// Importing a production-calendar file into a holiday file, in two steps: Prepare reads and checks
// everything and says what would change; Apply writes it. The command line and the window share both.

struct ImportRequest {
    std::filesystem::path source;
    std::optional<std::filesystem::path> into; // none: the user's own holiday file
    bool replace = false;
};

struct PreparedImport {
    std::string error; // set: nothing may be written; "FILE:LINE: problem" or a sentence
    ProductionCalendar calendar;
    std::vector<HolidaySection> sections;
    std::filesystem::path target;
    bool targetExists = false;
    std::optional<std::filesystem::path> createdFrom; // the file a new target starts as a copy of
    std::string previous;                             // the target's bytes (or createdFrom's)
    HolidayFileUpdate update;
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

// The user's own holiday file: $XDG_DATA_HOME/Tarvelo/holidays.txt.
[[nodiscard]] std::filesystem::path UserHolidayFile(const LookupEnvironment& environment);

[[nodiscard]] PreparedImport PrepareImport(const ImportRequest& request,
                                           const LookupEnvironment& environment);

// Creates the target's folder if needed, keeps the previous target as "<target>.bak" and writes the new
// one atomically. An error message, or none.
[[nodiscard]] std::optional<std::string> ApplyImport(const PreparedImport& prepared,
                                                     const AtomicWriteOptions& seams = {});

// How many dated lines a section has, for the summary.
[[nodiscard]] inline std::size_t RecordCount(const HolidaySection& section) {
    return section.lines.size();
}
