#pragma once

#include "ImportProblem.h"
#include "ProductionCalendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns a production year into holiday-file lines: a weekday day off "-", a working Saturday or Sunday
// "+", a shortened day "!" (a shortened weekend day gets "+" and "!"). Each line is read back with the
// program's own line reader before it is accepted.

struct HolidaySection {
    int year = 0;
    std::string header;             // the comment naming the source, its format and formation date
    std::vector<std::string> lines; // dated lines, by date; no line breaks
};

struct SectionSource {
    std::string fileName; // shown in the header comment
    ProductionFormat format = ProductionFormat::Xml;
};

// The section, or the problem when a line would not read back as meant (a year the file cannot hold).
[[nodiscard]] std::optional<ImportProblem>
GenerateHolidaySection(const ProductionYear& year, const SectionSource& source, HolidaySection& section);

// `text` made safe as a description: no "#", "+", "-", "!", no upper-case weekday keyword, no control
// characters, spaces collapsed, at most MAX_DESCRIPTION bytes of whole UTF-8 characters.
[[nodiscard]] std::string CleanDescription(std::string_view text);

inline constexpr std::size_t MAX_DESCRIPTION = 200;

// True when `line` is a year's source line as GenerateHolidaySection writes it in either language, one an
// import may replace; a line naming the legal act is not.
[[nodiscard]] bool IsImportSourceLine(std::string_view line);

[[nodiscard]] const char* ProductionFormatName(ProductionFormat format);
