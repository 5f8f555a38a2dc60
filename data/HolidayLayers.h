#pragma once

#include "HolidayFileLocator.h"
#include "HolidayFileStatus.h"
#include "HolidayRecord.h"
#include "YearSource.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

// The holiday data of the look-up in two layers: the first file found (the user's, when there is one) and
// beneath it the file shipped with the program. A year the first file has dated records of comes from it,
// every other year from the shipped one, so the years a newer version ships are seen beside the user's own.
// The weekday lines are the first file's when it has any, else the shipped one's. Only the first file's
// state counts as the data's state: when it cannot be read, nothing is read beneath it.

// Whether a candidate is the data shipped with the program rather than a user's file.
[[nodiscard]] bool IsShippedSource(HolidayFileSource source);

// Where the data came from, year by year.
struct HolidayProvenance {
    // The shipped file read beneath the first one; none when the first one is the shipped file itself, when
    // no file was found, or when the file was given in place of the look-up.
    std::optional<HolidayFileCandidate> shipped;
    HolidayFileStatus shippedStatus; // of `shipped`: a shipped file that cannot be read adds nothing
    std::map<int, std::filesystem::path> yearFiles; // each year with dated records -> the file it comes from
    // The files whose change changes the data: the look-up's candidates up to the shipped file read (also
    // those that do not exist yet, which would come first when made), or the file given.
    std::vector<std::filesystem::path> watched;
    // The files read, each once.
    [[nodiscard]] std::vector<std::filesystem::path> FilesRead() const;
};

struct LayeredHolidays {
    HolidayList records; // sorted as LoadHolidays sorts them
    WeekdayKinds weekdays = DEFAULT_WEEKDAY_KINDS;
    YearSourceList sources;
    std::optional<HolidayFileCandidate> source; // the first file found (or given); none when none exists
    HolidayFileStatus status;                   // of `source`: NotFound without one
    HolidayProvenance provenance;
};

// The layers of `relative` (holidays.txt, or a region's regions/CODE.txt) under the look-up's folders.
[[nodiscard]] LayeredHolidays LoadLayeredHolidays(const LookupEnvironment& env,
                                                  const std::filesystem::path& relative = HOLIDAY_FILE_NAME);

// The one file given in place of the look-up (--holidays): no layer beneath it; a missing file is the
// no-file case.
[[nodiscard]] LayeredHolidays LoadGivenHolidays(const std::filesystem::path& file);
