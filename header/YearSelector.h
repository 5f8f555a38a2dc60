#pragma once

#include "HeaderLayout.h"

#include <cstdint>

// The document's years as the selector sees them.
struct YearRange {
    std::int32_t year = 0; // the current year
    std::int32_t minYear = 0;
    std::int32_t maxYear = 0;
};

// How many years the selector shows after and before the current one (the current year not counted).
struct YearSlots {
    int after = 0;
    int before = 0;
    friend bool operator==(const YearSlots&, const YearSlots&) = default;
};

// n, the years that may stand on each side of the current one in a content rectangle reaching to `right`
// with cells `cellWidth` wide; negative when not even the current year fits or the width is unknown.
[[nodiscard]] int YearsPerSide(int right, float cellWidth);

// Up to `perSide` (>= 0) years on each side; slots that one side cannot fill go to the other, as far as
// the range allows. The current year always counts, even outside the range.
[[nodiscard]] YearSlots DistributeYearSlots(const YearRange& range, int perSide);

// The selector's cells, right to left, ending at the right of the content rectangle and centred in the
// tab row. `cell` is the size of "2010" in the current year's font; empty when no year fits.
[[nodiscard]] YearSelector LayOutYearSelector(const ContentEdges& edges, SizeF cell, const YearRange& range);
