#include "HeaderStyles.h"

#include "graphics/CellFont.h"

namespace {

constexpr const char* FONT_FAMILY = "Arial";
constexpr int PRINT_LABEL_POINTS = 10;
constexpr int TAB_POINTS = 12;
constexpr int YEAR_POINTS = 16;
constexpr int CURRENT_YEAR_POINTS = 20;

constexpr ARGB BAND_BORDER = 0x64969696;
constexpr ARGB BAND_FILL = 0x96C8C8C8;
constexpr ARGB PRINT_LABEL_HOVER = 0xFF5A5A5A;
constexpr ARGB PRINT_LABEL_NORMAL = 0xFF969696;
constexpr ARGB BOX_BORDER = 0xE6969696; // content box and tabs
constexpr ARGB CONTENT_FILL = 0xF0FFFFFF;
// The active tab's bottom edge lies on the content box's top edge and hides it.
constexpr ARGB TAB_BOTTOM = 0xF5FFFFFF;
constexpr ARGB INACTIVE_TAB_TEXT = 0xFF969696;
constexpr ARGB INACTIVE_TAB_FILL = 0xF0F0F0F0;
constexpr ARGB ACTIVE_TAB_TEXT = 0xFF505050;
constexpr ARGB ACTIVE_TAB_FILL = 0xF0FFFFFF;
constexpr ARGB YEAR_TEXT = 0xFF1A89DF;
constexpr ARGB CURRENT_YEAR_TEXT = 0xFFFD0F11;

constexpr std::uint16_t BOX_RADIUS = 5;
// The tab label stands right of the tab icon.
constexpr std::int32_t TAB_TEXT_LEFT = 56;
constexpr std::int32_t TAB_TEXT_TOP = 12;

CellBorder UniformBorder(ARGB color, std::uint16_t topLeft, std::uint16_t others) {
    return {1, 1, 1, 1, topLeft, others, others, others, color, color, color, color};
}

CellStyle Tab(const FontFactory& fonts, bool active) {
    CellStyle style;
    style.flags = 0;
    style.padLeft = TAB_TEXT_LEFT;
    style.padTop = TAB_TEXT_TOP;
    style.textColor = active ? ACTIVE_TAB_TEXT : INACTIVE_TAB_TEXT;
    SetCellFont(style, fonts, FONT_FAMILY, TAB_POINTS);
    style.border = {1,          1,          1,          static_cast<std::uint16_t>(active ? 1 : 0),
                    BOX_RADIUS, BOX_RADIUS, 0,          0,
                    BOX_BORDER, BOX_BORDER, BOX_BORDER, TAB_BOTTOM};
    style.fill = {FILL_RECT, 0, active ? ACTIVE_TAB_FILL : INACTIVE_TAB_FILL};
    return style;
}

CellStyle Year(const FontFactory& fonts, ARGB color, int points) {
    CellStyle style;
    style.flags = CELL_TEXT_HCENTER | CELL_TEXT_BOTTOM; // both sizes share their bottom line
    style.textColor = color;
    SetCellFont(style, fonts, FONT_FAMILY, points);
    return style;
}

} // namespace

HeaderStyles MakeHeaderStyles(const FontFactory& fonts, bool printHover) {
    HeaderStyles styles;

    styles.band.border = UniformBorder(BAND_BORDER, BOX_RADIUS, BOX_RADIUS);
    styles.band.fill = {FILL_RECT, BOX_RADIUS, BAND_FILL};

    styles.printLabel.flags = CELL_TEXT_VCENTER;
    styles.printLabel.textColor = printHover ? PRINT_LABEL_HOVER : PRINT_LABEL_NORMAL;
    SetCellFont(styles.printLabel, fonts, FONT_FAMILY, PRINT_LABEL_POINTS);

    // Square at the top left, where the active tab joins it.
    styles.content.border = UniformBorder(BOX_BORDER, 0, BOX_RADIUS);
    styles.content.fill = {FILL_RECT, BOX_RADIUS, CONTENT_FILL};

    styles.inactiveTab = Tab(fonts, false);
    styles.activeTab = Tab(fonts, true);
    styles.year = Year(fonts, YEAR_TEXT, YEAR_POINTS);
    styles.currentYear = Year(fonts, CURRENT_YEAR_TEXT, CURRENT_YEAR_POINTS);
    return styles;
}
