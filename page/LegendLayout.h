#pragma once

#include "graphics/Geometry.h"
#include "page/PageLegend.h"

#include <array>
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
    std::array<RectF, LEGEND_KINDS.size()> swatches{};
    std::array<RectF, LEGEND_KINDS.size()> labels{};
    std::vector<RectF> entries;  // for the content's first entries.size() entries
    std::optional<RectF> more;   // where "… и ещё N" stands when entries were left out
    std::optional<RectF> source; // none when the content has no source line
    bool cut = false;            // some text is trimmed or left out (and says so)
};

[[nodiscard]] LegendLayout LayoutLegend(const RectF& block, const LegendContent& content,
                                        const LegendMeasure& measure);

// "… и ещё 3".
[[nodiscard]] std::u16string MoreEntriesText(std::size_t hidden);

// The number in a swatch: "12", or "12*" for the shortened day.
[[nodiscard]] std::u16string_view SwatchText(const LegendKind& kind);
