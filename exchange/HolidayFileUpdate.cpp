#include "HolidayFileUpdate.h"

#include "data/HolidayLine.h"
#include "data/LineSplitter.h"
#include "data/YearSource.h"

#include <set>

namespace {

// One line as the program's reader cuts it, the year of its dated record (0 for none) and the year whose
// source line an import wrote it as (0 for none).
struct Piece {
    std::string bytes;
    int year = 0;
    int importSource = 0;
};

// Calls `onLine(physical, pieces)` for every line of an editor (ending at LF, CR LF or a lone CR, as the
// program reads it) with the lines the reader cuts it into: more than one when it is over-long.
template <class OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
    std::vector<Piece> pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto brk = text.find_first_of("\r\n", pos);
        std::size_t end = brk == std::string_view::npos ? text.size() : brk + 1;
        if (brk != std::string_view::npos && text[brk] == '\r' && end < text.size() && text[end] == '\n')
            ++end;
        const std::string_view physical = text.substr(pos, end - pos);
        pos = end;
        pieces.clear();
        LineSplitter one([&pieces](const LineSplitter::Line& line) {
            const ParsedHolidayLine parsed = ParseHolidayLine(line.bytes);
            const auto source = ParseYearSourceLine(line.bytes);
            pieces.push_back({std::string(line.bytes),
                              parsed.outcome == HolidayLineOutcome::Dated ? parsed.year : 0,
                              source && IsImportSourceLine(line.bytes) ? source->year : 0});
        });
        one.Feed(physical);
        one.Finish();
        onLine(physical, pieces);
    }
}

} // namespace

std::map<int, std::size_t> CountDatedLines(std::string_view text) {
    std::map<int, std::size_t> counts;
    ForEachLine(text, [&counts](std::string_view, const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            if (piece.year != 0)
                ++counts[piece.year];
        }
    });
    return counts;
}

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
    ForEachLine(existing, [&](std::string_view physical, const std::vector<Piece>& pieces) {
        bool drop = false;
        for (const Piece& piece : pieces) {
            if (imported.contains(piece.year)) {
                ++update.existing[piece.year];
                drop = true;
            }
            // The import's own source line of a year it writes again: the new section brings its own.
            drop = drop || imported.contains(piece.importSource);
        }
        if (!drop) {
            kept += physical;
            return;
        }
        // An over-long line holds several records: the others are kept, each on a line of its own, which
        // the reader reads as it read them before.
        for (const Piece& piece : pieces) {
            if (!imported.contains(piece.year) && !imported.contains(piece.importSource))
                (kept += piece.bytes) += '\n';
        }
    });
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
