#include "LegendLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float POINT_STEP = 0.5F;
constexpr float KINDS_GAP = 0.35F;   // of a line, below the kinds' rows
constexpr float SWATCH_PAD = 0.9F;   // of a line, added to the swatch's number: its corners clear, as a day's
constexpr float LABEL_GAP = 0.3F;    // of a line, between swatch and name
constexpr float KIND_SPACING = 1.2F; // of a line, between one kind and the next
constexpr float COLUMN_GAP = 1.0F;   // of a line
constexpr int KIND_ROWS = 3;         // at most

struct Attempt {
    LegendLayout layout;
    bool fits = true;
};

// The kinds in `rows` rows (the first holding the first ceil(kinds / rows)); false when a row is wider than
// the block.
bool PlaceKinds(LegendLayout& layout, const RectF& block, const std::vector<LegendKind>& kinds,
                const LegendMeasure& measure, int rows) {
    const float line = layout.lineHeight;
    const float swatchW = measure(u"30*", layout.points * SWATCH_NUMBER_SCALE).Width + SWATCH_PAD * line;
    const std::size_t perRow =
        (kinds.size() + static_cast<std::size_t>(rows) - 1) / static_cast<std::size_t>(rows);
    layout.swatches.assign(kinds.size(), RectF{});
    layout.labels.assign(kinds.size(), RectF{});
    bool fits = true;
    float x = block.X;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::size_t row = i / perRow;
        if (i % perRow == 0)
            x = block.X;
        const float y = block.Y + static_cast<float>(row) * line;
        layout.swatches[i] = RectF{x, y + 0.08F * line, swatchW, 0.84F * line};
        const float labelX = x + swatchW + LABEL_GAP * line;
        const float labelW = measure(kinds[i].name, layout.points).Width;
        layout.labels[i] = RectF{labelX, y, labelW, line};
        x = labelX + labelW + KIND_SPACING * line;
        if (labelX + labelW > block.X + block.Width) {
            fits = false;
            layout.labels[i].Width = std::max(0.0F, block.X + block.Width - labelX);
        }
    }
    return fits;
}

// The kinds in the fewest rows, up to KIND_ROWS, that are no wider than the block; the number of rows taken.
int PlaceKindRows(LegendLayout& layout, const RectF& block, const std::vector<LegendKind>& kinds,
                  const LegendMeasure& measure, bool& fits) {
    if (kinds.empty())
        return 0;
    for (int rows = 1; rows < KIND_ROWS; ++rows) {
        if (PlaceKinds(layout, block, kinds, measure, rows))
            return rows;
    }
    if (!PlaceKinds(layout, block, kinds, measure, KIND_ROWS)) {
        fits = false;
        layout.cut = true;
    }
    return KIND_ROWS;
}

// Where the list may stand: from below the kinds' rows down to the source line.
struct ListArea {
    float top = 0;
    int rows = 0;
};

// The source line at the foot of the block, and the whole rows left between it and the kinds' rows.
ListArea PlaceSource(LegendLayout& layout, const RectF& block, std::u16string_view source,
                     const LegendMeasure& measure, int kindRows, bool& fits) {
    const float line = layout.lineHeight;
    const float bottom = block.Y + block.Height;
    float listBottom = bottom;
    if (!source.empty()) {
        layout.source = RectF{block.X, bottom - line, block.Width, line};
        listBottom -= line;
        if (measure(source, layout.points).Width > block.Width) {
            fits = false;
            layout.cut = true;
        }
    }
    const float listTop = block.Y + (static_cast<float>(kindRows) + KINDS_GAP) * line;
    if (listTop + (source.empty() ? 0 : line) > bottom + 0.01F)
        fits = false;
    return {listTop, std::max(0, static_cast<int>(std::floor((listBottom - listTop) / line + 0.001F)))};
}

// The list's columns: `count` of them, `rows` rows each, `width` wide with `gap` between them.
struct ListColumns {
    int count = 0;
    std::size_t rows = 0;
    float width = 0;
    float gap = 0;
};

float ColumnWidth(float blockWidth, int columns, float gap) {
    return (blockWidth - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
}

// The fewest columns, up to LEGEND_MAX_COLUMNS, that hold `count` entries as wide as `widest` in
// `listRows` rows; no columns when none does.
ListColumns FittingColumns(float blockWidth, std::size_t count, float widest, int listRows, float gap) {
    for (int c = 1; c <= LEGEND_MAX_COLUMNS && count > 0; ++c) {
        const std::size_t rows = (count + static_cast<std::size_t>(c) - 1) / static_cast<std::size_t>(c);
        const float width = ColumnWidth(blockWidth, c, gap);
        if (rows <= static_cast<std::size_t>(listRows) && widest <= width)
            return {c, rows, width, gap};
    }
    return {0, 0, 0, gap};
}

// As many columns as the widest line allows, each full; lines wider than a column end in "…".
ListColumns FullColumns(float blockWidth, float widest, int listRows, float gap) {
    const int columns =
        std::clamp(static_cast<int>((blockWidth + gap) / (widest + gap)), 1, LEGEND_MAX_COLUMNS);
    return {columns, static_cast<std::size_t>(listRows), ColumnWidth(blockWidth, columns, gap), gap};
}

// The first entries column by column; when they do not all fit, "… и ещё N" takes the last place.
void PlaceEntries(LegendLayout& layout, float left, float top, std::size_t count,
                  const ListColumns& columns) {
    const float line = layout.lineHeight;
    const std::size_t capacity = columns.rows * static_cast<std::size_t>(columns.count);
    const std::size_t shown = count <= capacity ? count : (capacity == 0 ? 0 : capacity - 1);
    const auto slot = [&](std::size_t i) {
        const std::size_t column = i / columns.rows;
        const std::size_t row = i % columns.rows;
        return RectF{left + static_cast<float>(column) * (columns.width + columns.gap),
                     top + static_cast<float>(row) * line, columns.width, line};
    };
    for (std::size_t i = 0; i < shown; ++i)
        layout.entries.push_back(slot(i));
    if (shown < count) {
        layout.cut = true;
        if (capacity > 0)
            layout.more = slot(shown);
    }
}

Attempt TryLayout(const RectF& block, const LegendContent& content, const LegendMeasure& measure,
                  float points, bool force) {
    Attempt attempt;
    LegendLayout& layout = attempt.layout;
    layout.points = points;
    layout.lineHeight = measure(u"Йр", points).Height;
    if (layout.lineHeight <= 0)
        return {layout, false};

    const int kindRows = PlaceKindRows(layout, block, content.kinds, measure, attempt.fits);
    const ListArea area = PlaceSource(layout, block, content.source, measure, kindRows, attempt.fits);

    const std::size_t count = content.entries.size();
    float widest = 0;
    for (const LegendEntry& entry : content.entries)
        widest = std::max(widest, measure(LegendLine(entry), points).Width);
    const float gap = COLUMN_GAP * layout.lineHeight;
    ListColumns columns = FittingColumns(block.Width, count, widest, area.rows, gap);
    if (count > 0 && columns.count == 0) {
        attempt.fits = false;
        if (force) {
            columns = FullColumns(block.Width, widest, area.rows, gap);
            layout.cut = true;
        }
    }
    if (!attempt.fits && !force)
        return attempt;
    PlaceEntries(layout, block.X, area.top, count, columns);
    return attempt;
}

} // namespace

LegendLayout LayoutLegend(const RectF& block, const LegendContent& content, const LegendMeasure& measure) {
    for (float points = LEGEND_MAX_POINTS; points >= LEGEND_MIN_POINTS + POINT_STEP / 2;
         points -= POINT_STEP) {
        Attempt attempt = TryLayout(block, content, measure, points, false);
        if (attempt.fits)
            return std::move(attempt.layout);
    }
    return TryLayout(block, content, measure, LEGEND_MIN_POINTS, true).layout;
}

std::u16string MoreEntriesText(std::size_t hidden) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + hidden % 10));
        hidden /= 10;
    } while (hidden > 0);
    return u"… и ещё " + digits;
}
