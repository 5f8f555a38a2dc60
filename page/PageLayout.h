#pragma once

#include "graphics/Geometry.h"

#include <array>

// Where the page's parts lie, computed once for painting and for finding what the pointer is over.

struct CalendarLayout {
    float colW = 0;
    float rowH = 0;
    int titleSize = 0;              // points
    int daySize = 0;                // points
    std::array<RectF, 12> blocks{}; // January first: the weekday header row and six week rows
    std::array<RectF, 12> bands{};  // the title band above each block
};

// On screen a margin of one column unit at each side; on paper edge to edge.
[[nodiscard]] CalendarLayout LayoutYearCalendar(const IntRect& page, bool printing);

struct TableLayout {
    float colW = 0;
    float rowH = 0;
    float left = 0;
    float yS = 0; // top of the headings
    int tableSize = 0;
    RectF countsBox;
    RectF hoursBox;

    // Row i (0..18) across the name column and the value cells.
    [[nodiscard]] RectF Row(int i) const;
};

// On paper the table starts one row below the calendar's half and shares its height for its rows.
[[nodiscard]] TableLayout LayoutHoursTable(const IntRect& page, bool printing);

// The printed page's frame in hundredths of an inch: the printable area and a 10 mm margin each way.
struct PaperFrame {
    int width = 0;
    int height = 0;
    int marginX = 0;
    int marginY = 0;
};

struct PrinterMetrics;
[[nodiscard]] PaperFrame PaperFrameOf(const PrinterMetrics& printer);

// The share of the page's height the legend is given at least.
inline constexpr float LEGEND_SHARE = 0.12F;

// The printed page with the legend: the calendar's area (and with it the table) made shorter when the
// space between the table and the footer is less than LEGEND_SHARE of the page, and the legend's block
// there, half a table row below the table.
struct PaperLegendSplit {
    IntRect calendar;
    RectF legend;
};
[[nodiscard]] PaperLegendSplit SplitPaperForLegend(const IntRect& calendar, int footerTop, int pageHeight);

inline constexpr int TABLE_HOURS_SHIFT = 4; // the hours columns stand this far right of the counts
