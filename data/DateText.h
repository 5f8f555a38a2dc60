#pragma once

#include "CivilDate.h"

#include <optional>
#include <string>
#include <string_view>

// Dates as users type them: "DD.MM.YYYY" or "YYYY-MM-DD", and ranges "FROM..TO" of either form.
enum class DateTextError {
    None,
    Format,     // neither form
    NoSuchDay,  // the form is right, but the day does not exist (31.02.2026, 13th month)
    OutOfRange, // a real date outside CivilDate::MIN_YEAR..MAX_YEAR
    Reversed,   // a range whose FROM is after its TO
};

struct ParsedDate {
    std::optional<CivilDate> date;
    DateTextError error = DateTextError::None;
};

struct ParsedDateRange {
    std::optional<DateRange> range;
    DateTextError error = DateTextError::None;
};

[[nodiscard]] ParsedDate ParseDate(std::string_view text);
// "FROM..TO", or one date for a range of that day alone.
[[nodiscard]] ParsedDateRange ParseDateRange(std::string_view text);

// The reason in words, for messages such as "--norm: 31.02.2026 <reason>".
[[nodiscard]] std::string DateTextErrorText(DateTextError error);

// "2026-03-15"
[[nodiscard]] std::string IsoDateText(const CivilDate& date);
// "15.03.2026"
[[nodiscard]] std::string DottedDateText(const CivilDate& date);
// "15.03": a day of a year left unsaid.
[[nodiscard]] std::string DottedDayMonthText(int day, int month);
