#include "YearSource.h"

#include "HolidayLine.h"
#include "TextDecoding.h"
#include "WholeNumber.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

} // namespace

std::optional<YearSource> ParseYearSourceLine(std::string_view line) {
    line = line.substr(0, line.find('\0'));
    if (line.empty() || line.front() != '#')
        return std::nullopt;
    std::size_t pos = SkipBlanks(line, 1);
    const auto parsed = pos + 4 <= line.size() ? ParseDigits(line.substr(pos, 4)) : std::nullopt;
    if (!parsed)
        return std::nullopt;
    const int year = *parsed;
    pos = SkipBlanks(line, pos + 4);
    if (year < HOLIDAY_MIN_YEAR || year > HOLIDAY_MAX_YEAR || pos >= line.size() || line[pos] != ':')
        return std::nullopt;
    std::size_t first = SkipBlanks(line, pos + 1);
    std::size_t last = line.size();
    while (last > first && IsBlank(line[last - 1]))
        --last;
    if (first == last)
        return std::nullopt;
    return YearSource{year, DecodeLinePart(line, line.substr(first, last - first))};
}

const std::u16string* FindYearSource(const YearSourceList& sources, int year) {
    const auto it =
        std::find_if(sources.begin(), sources.end(), [year](const YearSource& s) { return s.year == year; });
    return it == sources.end() ? nullptr : &it->text;
}
