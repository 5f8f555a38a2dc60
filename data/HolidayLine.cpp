#include "HolidayLine.h"

#include <array>
#include <limits>

namespace {

constexpr bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool ScanDate(std::string_view text, std::int32_t& day, std::int32_t& month, std::int32_t& year) {
    std::size_t pos = 0;
    if (!ScanDecimal(text, pos, day) || pos >= text.size() || text[pos] != '.')
        return false;
    ++pos;
    if (!ScanDecimal(text, pos, month) || pos >= text.size() || text[pos] != '.')
        return false;
    ++pos;
    return ScanDecimal(text, pos, year);
}

} // namespace

bool ScanDecimal(std::string_view text, std::size_t& pos, std::int32_t& value) {
    std::size_t i = pos;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i]))
        return false;
    constexpr std::int64_t LIMIT = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (i < text.size() && IsDigit(text[i])) {
        if (magnitude < LIMIT)
            magnitude = magnitude * 10 + (text[i] - '0');
        ++i;
    }
    if (negative)
        value = static_cast<std::int32_t>(magnitude >= LIMIT ? -LIMIT : -magnitude);
    else
        value = static_cast<std::int32_t>(magnitude >= LIMIT ? LIMIT - 1 : magnitude);
    pos = i;
    return true;
}

std::int32_t ParseLeadingInt(std::string_view text) {
    std::size_t pos = 0;
    std::int32_t value = 0;
    return ScanDecimal(text, pos, value) ? value : 0;
}

ParsedHolidayLine ParseHolidayLine(std::string_view line) {
    if (const auto nul = line.find('\0'); nul != std::string_view::npos)
        line = line.substr(0, nul);

    ParsedHolidayLine result;
    // One pass tells which keywords can occur, so most of the ordered searches are skipped.
    std::array<bool, 256> present{};
    for (const char c : line)
        present[static_cast<unsigned char>(c)] = true;
    if (present['#']) {
        result.outcome = HolidayLineOutcome::Comment;
        return result;
    }
    for (std::size_t k = 0; k < HOLIDAY_KEYWORD_COUNT; ++k) {
        if (!present[static_cast<unsigned char>(HOLIDAY_KEYWORDS[k][0])])
            continue;
        const auto pos = line.find(HOLIDAY_KEYWORDS[k]);
        if (pos != std::string_view::npos) {
            result.keyword = k;
            result.keywordPos = pos;
            break;
        }
    }
    if (result.keyword == HOLIDAY_KEYWORD_COUNT) {
        result.outcome = HolidayLineOutcome::NoKeyword;
        return result;
    }

    if (result.keyword < FIRST_DATED_KEYWORD) {
        const auto equals = line.find('=', result.keywordPos);
        if (equals == std::string_view::npos) {
            result.outcome = HolidayLineOutcome::WeekdayWithoutEquals;
            return result;
        }
        result.outcome = HolidayLineOutcome::WeekdaySet;
        result.weekday = static_cast<int>(result.keyword);
        result.weekdayValue = ParseLeadingInt(line.substr(equals + 1));
        result.weekdayKind = static_cast<std::int8_t>(result.weekdayValue % 3);
        return result;
    }

    result.kind = static_cast<HolidayKind>(result.keyword - FIRST_DATED_KEYWORD);
    // The date is read from the second byte whichever byte the keyword was found at.
    if (line.size() < 2 || !ScanDate(line.substr(1), result.day, result.month, result.year)) {
        result.outcome = HolidayLineOutcome::DateUnreadable;
        return result;
    }
    if (result.day < 1 || result.day > 31 || result.month < 1 || result.month > 12 ||
        result.year < HOLIDAY_MIN_YEAR || result.year > HOLIDAY_MAX_YEAR) {
        result.outcome = HolidayLineOutcome::DateOutOfRange;
        return result;
    }
    result.outcome = HolidayLineOutcome::Dated;
    if (const auto space = line.find(' '); space != std::string_view::npos)
        result.description = line.substr(space + 1);
    return result;
}
