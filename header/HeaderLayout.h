#pragma once

#include "data/DisplayMode.h"
#include "graphics/Geometry.h"

#include <cstdint>
#include <vector>

// The content rectangle the skin hands to the window's content painting; for the main window
// 2, 2, W + 2, H - 2. Right and bottom enter the header formulas as they are, also as a width or height.
using ContentEdges = IntRect;

// The header's rectangles in window pixels. Rebuilt on every paint; the mouse handlers test the copy the
// last paint left. All empty before the first paint, so nothing can be hit then.
struct HeaderLayout {
    RectF band;        // tool band
    RectF link;        // logo, link to the web site
    RectF printLabel;  // the print label's own cell
    RectF print;       // the print button as the mouse sees it: label and icon
    RectF region;      // the region drop-down, right of the print button; independent of the label's width
    RectF week;        // the week drop-down, right of the region's
    RectF rosters;     // the rosters' button, right of the week's
    RectF content;     // box around the view
    RectF tabCalendar; // display mode 0
    RectF tabHours;    // display mode 1
    PointF printIcon;
    PointF calendarIcon;
    PointF hoursIcon;
    RectF noteAction; // the tool band note's action link, laid out by the paint; empty without one
    friend bool operator==(const HeaderLayout&, const HeaderLayout&) = default;
};

// The year selector: years from right to left, each with its cell.
struct YearSelector {
    std::vector<std::int32_t> years;
    std::vector<RectF> rects;
    friend bool operator==(const YearSelector&, const YearSelector&) = default;
};

inline constexpr int HEADER_TAB_WIDTH = 250;
inline constexpr float HEADER_ROW_HEIGHT = 40; // the row of the tabs and the year selector

// Everything but the years. `printLabelWidth` is the measured width of the print label; `displayMode`
// picks the active tab, which stands 2 pixels higher and is 2 pixels taller.
[[nodiscard]] HeaderLayout LayOutHeader(const ContentEdges& edges, float printLabelWidth,
                                        DisplayMode displayMode);
