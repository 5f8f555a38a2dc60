#include "MovedDayOff.h"

namespace {

constexpr char16_t CYRILLIC_CAPITAL_A = u'А';
constexpr char16_t CYRILLIC_CAPITAL_YA = u'Я';
constexpr char16_t CYRILLIC_ES = u'с';
constexpr char16_t CYRILLIC_CAPITAL_ES = u'С';

char16_t Lower(char16_t c) {
    if (c >= CYRILLIC_CAPITAL_A && c <= CYRILLIC_CAPITAL_YA)
        return static_cast<char16_t>(c + (u'а' - u'А'));
    if (c == u'Ё')
        return u'ё';
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + (u'a' - u'A'));
    return c;
}

bool IsLetter(char16_t c) {
    const char16_t l = Lower(c);
    return (l >= u'a' && l <= u'z') || (l >= u'а' && l <= u'я') || l == u'ё';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Up to `maxDigits` digits at `pos`, at least one; advances `pos`.
std::optional<int> Number(std::u16string_view text, std::size_t& pos, std::size_t maxDigits) {
    const std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < maxDigits)
        value = value * 10 + (text[pos++] - u'0');
    if (pos == start || (pos < text.size() && IsDigit(text[pos])))
        return std::nullopt;
    return value;
}

std::optional<DayOrigin> OriginAt(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    DayOrigin origin;
    const auto day = Number(text, pos, 2);
    if (!day || pos >= text.size() || text[pos] != u'.')
        return std::nullopt;
    const auto month = Number(text, ++pos, 2);
    if (!month || *day < 1 || *day > 31 || *month < 1 || *month > 12)
        return std::nullopt;
    origin.day = *day;
    origin.month = *month;
    if (pos + 1 < text.size() && text[pos] == u'.' && IsDigit(text[pos + 1])) {
        ++pos;
        if (const auto year = Number(text, pos, 4); year && *year >= 1000)
            origin.year = *year;
    }
    return origin;
}

} // namespace

bool DescribesMovedDayOff(std::u16string_view text) {
    constexpr std::u16string_view STEM = u"перенес";
    if (text.size() < STEM.size())
        return false;
    for (std::size_t i = 0; i + STEM.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < STEM.size() && Lower(text[i + k]) == STEM[k])
            ++k;
        if (k == STEM.size())
            return true;
    }
    return false;
}

std::optional<DayOrigin> MovedDayOrigin(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != CYRILLIC_ES && text[i] != CYRILLIC_CAPITAL_ES)
            continue;
        const bool alone =
            (i == 0 || !IsLetter(text[i - 1])) && (i + 1 >= text.size() || !IsLetter(text[i + 1]));
        if (!alone)
            continue;
        if (auto origin = OriginAt(text, i + 1))
            return origin;
    }
    return std::nullopt;
}
