#pragma once

#include "FileLock.h"
#include "HolidayFileUpdate.h"
#include "HolidayLineGenerator.h"
#include "ImportProblem.h"
#include "ProductionCalendar.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Importing a production-calendar file into a holiday file, in two steps: Prepare reads and checks
// everything and says what would change; Apply locks the target, reads it again, decides again and writes.
// The command line and the window share both.
//
// Every year of the file is considered, or only those asked for. A year the target already has dated
// records of is skipped unless `replace`; a year whose stated totals disagree with its day lists is skipped
// unless `trustDays`. A file that names a region goes only into that region's file; into a region's file go
// only the lines whose records the federal calendar does not hold. A year asked for by name that cannot be
// imported (not in the file, or skipped for either reason) refuses the whole import; so does a year the
// holiday file cannot hold. At least one year must be imported.

struct ImportRequest {
    std::filesystem::path source;
    std::optional<std::filesystem::path> into; // none: the user's own holiday file
    bool replace = false;
    std::vector<int> years; // only these years of the file; empty: every year
    bool trustDays = false; // take the day lists of a year whose totals disagree with them
    std::chrono::milliseconds lockWait = FileLock::DEFAULT_WAIT;
    std::optional<std::string> region; // a region's code: its own file, regions/CODE.txt, is the target
    // The federal calendar a region's days are compared with: none, the look-up's.
    std::optional<std::filesystem::path> federal;
};

enum class YearVerdict : std::uint8_t {
    Imported,      // its lines are written (instead of the target's, with replace)
    AlreadyThere,  // the target has dated records of it
    Inconsistent,  // its totals disagree with its day lists
    NotInFile,     // asked for, but the file has no such year
    SameAsFederal, // a region's year whose days are all the federal calendar's: nothing of its own
};

struct YearOutcome {
    int year = 0;
    YearVerdict verdict = YearVerdict::Imported;
    bool refused = false; // asked for by name and not imported: nothing is written
    // Why it is not imported, or for an imported year whose totals disagree, the disagreement; translated,
    // one line, without the year.
    std::string reason;
};

struct PreparedImport {
    std::string error; // set: nothing may be written; "FILE:LINE: problem" or a sentence
    ImportRequest request;
    ProductionCalendar calendar;
    // The region the file says it is the calendar of (its code canonical); none for a federal one. Set
    // also when the import is refused for it, so the window can offer that region's file.
    std::optional<std::string> fileRegion;
    std::vector<HolidaySection> candidates; // every year considered, as lines
    std::map<int, ImportProblem> inconsistent;
    std::vector<YearOutcome> outcomes;    // one per year considered or asked for, by year
    std::vector<HolidaySection> sections; // the years to write
    std::filesystem::path target;
    bool targetExists = false;
    std::optional<std::filesystem::path> createdFrom; // the file a new target starts as a copy of
    std::string previous;                             // the target's bytes (or createdFrom's)
    HolidayFileUpdate update;
    [[nodiscard]] bool Ok() const { return error.empty(); }
    [[nodiscard]] std::vector<int> YearsWith(YearVerdict verdict) const {
        std::vector<int> years;
        for (const YearOutcome& outcome : outcomes) {
            if (outcome.verdict == verdict)
                years.push_back(outcome.year);
        }
        return years;
    }
};

// How many dated lines a section has, for the summary.
[[nodiscard]] inline std::size_t RecordCount(const HolidaySection& section) {
    return section.lines.size();
}
