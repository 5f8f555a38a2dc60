#pragma once

#include "graphics/Geometry.h"
#include "page/PageLegend.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the legend's parts lie in its block on the printed page. The text is set at the largest size that
// fits from LEGEND_MAX_POINTS down to LEGEND_MIN_POINTS; what does not fit even then is cut with a sign: a
// line ends in "…" and entries that find no place are counted in "… и ещё N".

inline constexpr float LEGEND_MAX_POINTS = 8.0F;
inline constexpr float LEGEND_MIN_POINTS = 4.5F;
inline constexpr int LEGEND_MAX_COLUMNS = 6;

// The size of a text set in the legend's font at `points`, in the target's units.
using LegendMeasure = std::function<SizeF(std::u16string_view text, float points)>;

struct LegendLayout {
    float points = 0;
    float lineHeight = 0;
    std::vector<RectF> swatches; // for the content's kinds
    std::vector<RectF> labels;
    std::vector<RectF> entries;  // for the content's first entries.size() entries
    std::optional<RectF> more;   // where "… и ещё N" stands when entries were left out
    std::optional<RectF> source; // none when the content has no source line
    bool cut = false;            // some text is trimmed or left out (and says so)
};

[[nodiscard]] LegendLayout LayoutLegend(const RectF& block, const LegendContent& content,
                                        const LegendMeasure& measure);

// "… и ещё 3".
[[nodiscard]] std::u16string MoreEntriesText(std::size_t hidden);

// The number in a swatch, with room for the shortened day's asterisk, and its size to the legend's text: a
// swatch is a small day's cell, its number clear of the marks in its corners.
inline constexpr std::u16string_view SWATCH_NUMBER = u"30";
inline constexpr float SWATCH_NUMBER_SCALE = 0.75F;
