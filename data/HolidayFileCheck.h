#pragma once

#include "HolidayFileStatus.h"
#include "HolidayLine.h"
#include "HolidayRecord.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the program understood of each line of a holiday file, in words for the file's author, with
// warnings for lines that are read but probably not meant so.
struct LineVerdict {
    std::uint64_t textLine = 0;
    bool continued = false; // the rest of an over-long line
    std::string text;       // the line as read, UTF-8
    HolidayLineOutcome outcome = HolidayLineOutcome::NoKeyword;
    bool skipped = false; // a comment is skipped on purpose and not counted as a problem
    bool problem = false; // skipped for a reason other than a plain comment, or warned about
    std::string meaning;
    std::vector<std::string> warnings;
};

struct CheckSummary {
    bool empty = false;
    std::uint64_t lines = 0;
    std::uint64_t problemLines = 0; // skipped for a reason other than a comment, or warned about
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    HolidayList records;
    int minYear = 0;
    int maxYear = 0;
    std::map<int, int> recordsPerYear;
};

// Read, or Unreadable with the reason when the file cannot be read at all (then nothing is reported).
HolidayFileStatus CheckHolidayFile(const std::filesystem::path& path,
                                   const std::function<void(const LineVerdict&)>& report,
                                   CheckSummary& summary);

// In the user's language.
[[nodiscard]] std::string WeekdayName(int sundayFirst);
[[nodiscard]] std::string HolidayKindName(HolidayKind kind);
