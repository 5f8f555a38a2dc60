#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The comment line that heads a year's section of the holiday file and names where its records come from:
// "# 2026: Постановление Правительства РФ от 24.09.2025 № 1466". The printed page's legend quotes it.
struct YearSource {
    int year = 0;
    std::u16string text; // after the colon, trimmed
};

using YearSourceList = std::vector<YearSource>;

// The year and text of such a line: "#", optional blanks, four digits of a year the file accepts, optional
// blanks, ":" and a non-empty text. Any other line gives nothing.
[[nodiscard]] std::optional<YearSource> ParseYearSourceLine(std::string_view line);

// The first source the file names for `year`; null when it names none.
[[nodiscard]] const std::u16string* FindYearSource(const YearSourceList& sources, int year);
