#include "YearText.h"

#include <algorithm>
#include <array>
#include <cstdio>

std::string YearText(int year) {
    std::array<char, 16> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%4d", year);
    return {buffer.data(), buffer.data() + std::max(length, 0)};
}

std::u16string YearText16(int year) {
    const std::string text = YearText(year);
    return {text.begin(), text.end()};
}
