#include "DateText.h"

#include "Translate.h"
#include "WholeNumber.h"

#include <cstdio>

namespace {

// Exactly `digits` ASCII digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t digits) {
    if (pos + digits > text.size())
        return std::nullopt;
    return ParseDigits(text.substr(pos, digits));
}

std::optional<CivilDate> Fields(std::string_view text) {
    if (text.size() != 10)
        return std::nullopt;
    if (text[2] == '.' && text[5] == '.') {
        const auto day = Digits(text, 0, 2), month = Digits(text, 3, 2), year = Digits(text, 6, 4);
        if (day && month && year)
            return CivilDate{*year, *month, *day};
    }
    if (text[4] == '-' && text[7] == '-') {
        const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
        if (day && month && year)
            return CivilDate{*year, *month, *day};
    }
    return std::nullopt;
}

} // namespace

ParsedDate ParseDate(std::string_view text) {
    const auto date = Fields(text);
    if (!date)
        return {std::nullopt, DateTextError::Format};
    if (date->month < 1 || date->month > 12 || date->day < 1 ||
        date->day > DaysInMonth(date->year, date->month))
        return {std::nullopt, DateTextError::NoSuchDay};
    if (!IsValidDate(*date))
        return {std::nullopt, DateTextError::OutOfRange};
    return {date, DateTextError::None};
}

ParsedDateRange ParseDateRange(std::string_view text) {
    const auto dots = text.find("..");
    if (dots == std::string_view::npos) {
        const ParsedDate day = ParseDate(text);
        if (!day.date)
            return {std::nullopt, day.error};
        return {DateRange{*day.date, *day.date}, DateTextError::None};
    }
    const ParsedDate from = ParseDate(text.substr(0, dots));
    if (!from.date)
        return {std::nullopt, from.error};
    const ParsedDate to = ParseDate(text.substr(dots + 2));
    if (!to.date)
        return {std::nullopt, to.error};
    if (*from.date > *to.date)
        return {std::nullopt, DateTextError::Reversed};
    return {DateRange{*from.date, *to.date}, DateTextError::None};
}

std::string DateTextErrorText(DateTextError error) {
    switch (error) {
    case DateTextError::None:
        return {};
    case DateTextError::Format:
        return Tr("is not a date: write DD.MM.YYYY or YYYY-MM-DD");
    case DateTextError::NoSuchDay:
        return Tr("is not a day of the calendar");
    case DateTextError::OutOfRange:
        return TrArgs("is outside the years {1}..{2}",
                      {std::to_string(CivilDate::MIN_YEAR), std::to_string(CivilDate::MAX_YEAR)});
    case DateTextError::Reversed:
        return Tr("ends before it begins");
    }
    return {};
}

std::string IsoDateText(const CivilDate& date) {
    char text[48]; // room for any int in each field
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string DottedDateText(const CivilDate& date) {
    char year[16]; // room for any int
    std::snprintf(year, sizeof year, ".%04d", date.year);
    return DottedDayMonthText(date.day, date.month) + year;
}

std::string DottedDayMonthText(int day, int month) {
    char text[32]; // room for any int in each field
    std::snprintf(text, sizeof text, "%02d.%02d", day, month);
    return text;
}
