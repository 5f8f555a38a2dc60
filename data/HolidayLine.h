#pragma once

#include "HolidayRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// How one non-empty line of the holiday file is read. The line is classified by the first keyword of a
// fixed order that occurs anywhere in it, not by the keyword at its start; the checker explains the
// surprises that follow from that to the file's author.
enum class HolidayLineOutcome {
    Comment,              // contains "#"
    NoKeyword,            // none of the ten keywords
    WeekdayWithoutEquals, // weekday keyword, but no "=" after it
    WeekdaySet,           // weekday kind set
    DateUnreadable,       // dated keyword, but "%d.%d.%d" fails from the second byte
    DateOutOfRange,       // day, month or year outside 1..31, 1..12, 1962..2199
    Dated,                // a holiday record
};

inline constexpr std::string_view HOLIDAY_KEYWORDS[] = {"SUN", "MON", "TUE", "WED", "THU",
                                                        "FRI", "SAT", "+",   "-",   "!"};
inline constexpr std::size_t HOLIDAY_KEYWORD_COUNT = std::size(HOLIDAY_KEYWORDS);
inline constexpr std::size_t FIRST_DATED_KEYWORD = 7;

inline constexpr int HOLIDAY_MIN_YEAR = 1962;
inline constexpr int HOLIDAY_MAX_YEAR = 2199;

struct ParsedHolidayLine {
    HolidayLineOutcome outcome = HolidayLineOutcome::NoKeyword;
    std::size_t keyword = HOLIDAY_KEYWORD_COUNT; // index into HOLIDAY_KEYWORDS of the deciding keyword
    std::size_t keywordPos = 0;                  // byte offset where that keyword was found

    // WeekdaySet: index Sunday first, the integer read after "=", and the kind stored (value mod 3).
    int weekday = 0;
    std::int32_t weekdayValue = 0;
    std::int8_t weekdayKind = 0;

    // Dated, DateOutOfRange: the numbers as read (saturated to 32 bits).
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    HolidayKind kind = HOLIDAY_WORKDAY;
    std::string_view description; // bytes after the first space; empty when there is none
};

// `line` holds no CR or LF; it ends at its first NUL byte, as a C string would.
[[nodiscard]] ParsedHolidayLine ParseHolidayLine(std::string_view line);

// C "%d": leading white space, optional sign, at least one digit; saturates at the 32-bit limits.
// Advances `pos` past the number; returns false (pos unchanged) when no number is there.
bool ScanDecimal(std::string_view text, std::size_t& pos, std::int32_t& value);

// C atoi: like ScanDecimal, but no digits give 0.
[[nodiscard]] std::int32_t ParseLeadingInt(std::string_view text);
