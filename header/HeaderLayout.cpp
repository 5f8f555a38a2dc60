#include "HeaderLayout.h"

namespace {

constexpr float BAND_INSET = 12;
constexpr float BAND_TOP = 40;
constexpr float BAND_HEIGHT = 32;
constexpr float LINK_FROM_RIGHT = 120;
constexpr float LINK_TOP = 47;
constexpr float LINK_WIDTH = 100;
constexpr float LINK_HEIGHT = 18;
constexpr float PRINT_LABEL_LEFT = 46;
constexpr float PRINT_TOP = 42;
constexpr float PRINT_HEIGHT = 28;
constexpr float PRINT_LABEL_PAD = 4;
// The mouse sees the label widened over the icon on its left.
constexpr float PRINT_WIDEN_LEFT = 28;
constexpr float PRINT_WIDEN = 22;
constexpr float PRINT_ICON_LEFT = 24;
constexpr float PRINT_ICON_TOP = 48;
// A fixed place, clear of the print label in any of its fonts: the drop-down is a widget placed
// before the first paint, not where a paint measured the label.
constexpr float REGION_LEFT = 150;
constexpr float REGION_WIDTH = 260; // the label "Регион:" and the drop-down
constexpr float REGION_HEIGHT = 26;
constexpr float WEEK_GAP = 12;
constexpr float WEEK_WIDTH = 190;    // the label "Неделя:" and the drop-down
constexpr float ROSTERS_WIDTH = 130; // the button «Графики смен…»
constexpr float CONTENT_TOP = 130;
constexpr float CONTENT_HEIGHT_LESS = 142;
constexpr float TAB_CALENDAR_LEFT = 12;
constexpr float TAB_HOURS_LEFT = 262;
constexpr float TAB_ACTIVE_TOP = 90;
constexpr float TAB_INACTIVE_TOP = 92;
constexpr float TAB_ACTIVE_HEIGHT = 41;
constexpr float TAB_INACTIVE_HEIGHT = 39;
constexpr float TAB_ICON_INSET = 12;
constexpr float TAB_ICON_ACTIVE_TOP = 98;
constexpr float TAB_ICON_INACTIVE_TOP = 100;

RectF Tab(float left, float top, bool active) {
    return {left, top + (active ? TAB_ACTIVE_TOP : TAB_INACTIVE_TOP), static_cast<float>(HEADER_TAB_WIDTH),
            active ? TAB_ACTIVE_HEIGHT : TAB_INACTIVE_HEIGHT};
}

PointF TabIcon(float tabLeft, float top, bool active) {
    return {tabLeft + TAB_ICON_INSET, top + (active ? TAB_ICON_ACTIVE_TOP : TAB_ICON_INACTIVE_TOP)};
}

} // namespace

HeaderLayout LayOutHeader(const ContentEdges& edges, float printLabelWidth, DisplayMode displayMode) {
    const auto l = static_cast<float>(edges.left);
    const auto t = static_cast<float>(edges.top);
    const auto r = static_cast<float>(edges.right);
    const auto b = static_cast<float>(edges.bottom);
    // The tabs know two states (mode 0 or not); the icons colour only the mode they stand for.
    const bool calendarActive = displayMode == DISPLAY_CALENDAR;

    HeaderLayout layout;
    layout.band = {l + BAND_INSET, t + BAND_TOP, r - 2 * BAND_INSET, BAND_HEIGHT};
    layout.link = {r + l - LINK_FROM_RIGHT, t + LINK_TOP, LINK_WIDTH, LINK_HEIGHT};
    layout.printLabel = {l + PRINT_LABEL_LEFT, t + PRINT_TOP, printLabelWidth + PRINT_LABEL_PAD,
                         PRINT_HEIGHT};
    layout.print = {layout.printLabel.X - PRINT_WIDEN_LEFT, layout.printLabel.Y,
                    layout.printLabel.Width + PRINT_WIDEN, layout.printLabel.Height};
    layout.printIcon = {l + PRINT_ICON_LEFT, t + PRINT_ICON_TOP};
    layout.region = {l + REGION_LEFT, layout.band.Y + (BAND_HEIGHT - REGION_HEIGHT) / 2, REGION_WIDTH,
                     REGION_HEIGHT};
    layout.week = {layout.region.X + REGION_WIDTH + WEEK_GAP, layout.region.Y, WEEK_WIDTH, REGION_HEIGHT};
    layout.rosters = {layout.week.X + WEEK_WIDTH + WEEK_GAP, layout.region.Y, ROSTERS_WIDTH, REGION_HEIGHT};
    layout.content = {l + BAND_INSET, t + CONTENT_TOP, r - 2 * BAND_INSET, b - CONTENT_HEIGHT_LESS};
    layout.tabCalendar = Tab(l + TAB_CALENDAR_LEFT, t, calendarActive);
    layout.tabHours = Tab(l + TAB_HOURS_LEFT, t, !calendarActive);
    layout.calendarIcon = TabIcon(l + TAB_CALENDAR_LEFT, t, calendarActive);
    layout.hoursIcon = TabIcon(l + TAB_HOURS_LEFT, t, displayMode == DISPLAY_HOURS);
    return layout;
}
