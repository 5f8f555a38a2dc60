#include "HolidayFileUpdate.h"

#include "data/HolidayLine.h"
#include "data/LineSplitter.h"

#include <set>

namespace {

// The years of the dated records one line of an editor gives, as the program's reader cuts it.
std::set<int> DatedYears(std::string_view physicalLine) {
    std::set<int> years;
    LineSplitter splitter([&years](const LineSplitter::Line& line) {
        const ParsedHolidayLine parsed = ParseHolidayLine(line.bytes);
        if (parsed.outcome == HolidayLineOutcome::Dated)
            years.insert(parsed.year);
    });
    splitter.Feed(physicalLine);
    splitter.Finish();
    return years;
}

} // namespace

HolidayFileUpdate PlanHolidayFileUpdate(std::string_view existing,
                                        const std::vector<HolidaySection>& sections, bool replace) {
    HolidayFileUpdate update;
    std::set<int> imported;
    for (const HolidaySection& section : sections) {
        imported.insert(section.year);
        update.existing[section.year] = 0;
    }

    std::string kept;
    kept.reserve(existing.size());
    std::size_t pos = 0;
    while (pos < existing.size()) {
        // A line ends at LF, CR LF or a lone CR, as the program reads it.
        const auto brk = existing.find_first_of("\r\n", pos);
        std::size_t end = brk == std::string_view::npos ? existing.size() : brk + 1;
        if (brk != std::string_view::npos && existing[brk] == '\r' && end < existing.size() &&
            existing[end] == '\n')
            ++end;
        const std::string_view physical = existing.substr(pos, end - pos);
        pos = end;
        bool drop = false;
        for (const int year : DatedYears(physical)) {
            if (imported.contains(year)) {
                ++update.existing[year];
                drop = true;
            }
        }
        if (!drop)
            kept += physical;
    }
    for (const auto& [year, count] : update.existing) {
        if (count > 0 && !replace)
            update.refused.push_back(year);
    }
    if (update.Refused())
        return update;

    update.text = std::move(kept);
    if (!update.text.empty() && update.text.back() != '\n' && update.text.back() != '\r')
        update.text += '\n';
    for (const HolidaySection& section : sections) {
        update.text += section.header + '\n';
        for (const std::string& line : section.lines)
            update.text += line + '\n';
    }
    return update;
}
