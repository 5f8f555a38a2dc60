#pragma once

#include "CivilDate.h"
#include "HolidayFileStatus.h"
#include "HolidayRecord.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The author's view of a holiday file, line by line, as coded findings: what the program makes of each line,
// and the surprises of a line that is read but probably not meant so. The words are the command's.

enum class CheckCode : std::uint8_t {
    // What the line is: each line's first finding is one of these.
    Comment,              // skipped on purpose, not a problem
    NoKeyword,            // skipped
    WeekdayWithoutEquals, // skipped; piece: the weekday keyword
    WeekdaySet,           // weekday, piece: its keyword, value: the number written, weekdayKind: the kind
    DateUnreadable,       // skipped; piece: the keyword
    DayOutOfRange,        // skipped; value: the day as read
    MonthOutOfRange,      // skipped; value: the month
    YearOutOfRange,       // skipped; value: the year
    Duplicate,            // skipped; kind, date; value: the line of the record it repeats
    Record,               // kind, date; piece: the description; weekday when the date exists
    // The warnings that follow it.
    RecordLostToComment,  // kind, date: a record stands before the "#"
    WeekdayLostToComment, // a weekday setting stands before the "#"
    WeekdayValueReduced,  // value: the number written, weekdayKind: its remainder by 3
    ByteOrderMark,        // the file starts with one, so its first keyword is not the first character
    LeadingBlank,         // the line starts with white space
    KeywordNotFirst,      // piece: the deciding keyword; value: its column, in characters
    NoSuchDate,           // date: it does not exist, so the record matches no day
    DayOffOnWeekend,      // weekday: a "-" on a weekly day off
    WorkdayOnWeekday,     // weekday: a "+" on a working weekday
    ShortenedDayOff,      // weekday: a "!" on a day that stays off
    LineCut,              // value: the line limit in bytes
    SplitCharacter,       // the cut split a UTF-8 character, which reads as one replacement mark
    NulByte,              // the rest of the line after it is ignored
    WeekdayInRegionFile,  // a weekday setting in a region's file, which sets no weekly days off
    // Notes: said of the line, no problem.
    HolidayOnWeekend, // weekday: a region's "-" on a weekly day off, kept to name the day
};

// A note explains a line; every other finding after the first is a warning.
[[nodiscard]] constexpr bool IsCheckNote(CheckCode code) {
    return code == CheckCode::HolidayOnWeekend;
}

// Whose file is judged. A region's file adds its records to the federal file's and sets no weekly days off;
// a "-" on a weekend there names a republic's holiday that falls on it.
enum class HolidayFileRole : std::uint8_t { Federal, Region };

struct CheckFinding {
    CheckCode code = CheckCode::NoKeyword;
    std::uint64_t line = 0;  // the file's line, 1-based, as an editor counts them
    CivilDate date{0, 0, 0}; // as written; it may not exist
    HolidayKind kind = HOLIDAY_WORKDAY;
    int weekday = -1; // 0 = Sunday .. 6 = Saturday; -1 for none
    std::int64_t value = 0;
    std::int8_t weekdayKind = 0;
    std::string piece{}; // text from the file, UTF-8 as decoded, not escaped

    [[nodiscard]] bool operator==(const CheckFinding&) const = default;
};

// A line of the file, or the part of an over-long line after its cut.
struct CheckedLine {
    std::uint64_t textLine = 0;
    bool continued = false;             // the rest of an over-long line
    std::string text;                   // the line as read up to a NUL byte, UTF-8 as decoded, not escaped
    std::vector<CheckFinding> findings; // what the line is, then its warnings

    // Skipped for a reason other than a plain comment, or warned about.
    [[nodiscard]] bool Problem() const;
};

struct CheckSummary {
    HolidayFileRole role = HolidayFileRole::Federal;
    bool empty = false;
    std::uint64_t lines = 0;
    std::uint64_t problemLines = 0;             // the lines with a problem, and the empty file
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS; // a region's: the usual week it is judged against
    HolidayList records;
    int minYear = 0;
    int maxYear = 0;
    std::map<int, int> recordsPerYear;
};

struct HolidayFileCheck {
    HolidayFileStatus status; // Read, or Unreadable with the reason (then nothing else is filled)
    std::vector<CheckedLine> lines;
    CheckSummary summary;
};

// Reads the file once: the records and weekdays as the program loads them, and each line judged against
// that outcome. A region's file is judged against Saturday and Sunday off, the federal file's usual week.
[[nodiscard]] HolidayFileCheck CheckHolidayFile(const std::filesystem::path& path,
                                                HolidayFileRole role = HolidayFileRole::Federal);
