#include "YearSelector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SELECTOR_RESERVED = 540; // what the tabs and margins take of the row
constexpr float SELECTOR_RIGHT_FROM_LEFT = 530;
constexpr float ROW_TOP = 90;
// Beyond any screen; keeps the conversion to int defined for absurd cell widths.
constexpr float MAX_CELLS = 1.0e6F;

} // namespace

int YearsPerSide(int right, float cellWidth) {
    if (!(cellWidth > 0))
        return -1;
    const float cells =
        std::clamp((static_cast<float>(right) - SELECTOR_RESERVED) / cellWidth - 1, -MAX_CELLS, MAX_CELLS);
    return static_cast<int>(std::trunc(cells)) / 2;
}

YearSlots DistributeYearSlots(const YearRange& range, int perSide) {
    const int later = range.maxYear - range.year;
    const int earlier = range.year - range.minYear;
    YearSlots counts{std::clamp(later, 0, perSide), std::clamp(earlier, 0, perSide)};
    if (counts.after < perSide)
        counts.before = std::min(2 * perSide - counts.after, earlier);
    if (counts.before < perSide)
        counts.after = std::min(2 * perSide - counts.before, later);
    // A current year outside the range on both counts still shows itself.
    counts.after = std::max(counts.after, 0);
    counts.before = std::max(counts.before, 0);
    return counts;
}

YearSelector LayOutYearSelector(const ContentEdges& edges, SizeF cell, const YearRange& range) {
    YearSelector selector;
    const int perSide = YearsPerSide(edges.right, cell.Width);
    if (perSide < 0)
        return selector;
    const YearSlots counts = DistributeYearSlots(range, perSide);

    float x = static_cast<float>(edges.left) + SELECTOR_RIGHT_FROM_LEFT + static_cast<float>(edges.right) -
              SELECTOR_RESERVED;
    const float top = static_cast<float>(edges.top) + ROW_TOP + (HEADER_ROW_HEIGHT - cell.Height) * 0.5F;
    const auto add = [&](std::int32_t year) {
        x -= cell.Width;
        selector.years.push_back(year);
        selector.rects.push_back({x, top, cell.Width, cell.Height});
    };
    for (int i = 0; i < counts.after; ++i)
        add(range.year + counts.after - i);
    for (int i = 0; i <= counts.before; ++i)
        add(range.year - i);
    return selector;
}
