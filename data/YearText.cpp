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

std::string YearRunsText(const std::vector<int>& years) {
    std::string text;
    for (std::size_t i = 0; i < years.size(); ++i) {
        std::size_t last = i;
        while (last + 1 < years.size() && years[last + 1] == years[last] + 1)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(years[i]);
        if (last != i)
            text += "–" + std::to_string(years[last]);
        i = last;
    }
    return text;
}
