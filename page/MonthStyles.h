#pragma once

#include "graphics/CellStyle.h"
#include "graphics/FontFactory.h"

#include <array>
#include <string>

// Style ids of a month; 7, 10, 11 and 12 exist but are never drawn.
enum MonthStyleId : int {
    MONTH_STYLE_BASE = 0,       // its font is the fallback of every day text and caption
    MONTH_STYLE_BODY = 1,       // fill under the 42 day cells, grid and border over them
    MONTH_STYLE_WORKDAY = 2,    // working days; text of day-off and shortened cells without a font
    MONTH_STYLE_PREV = 3,       // days of the previous month before day 1
    MONTH_STYLE_NEXT = 4,       // days of the next month after the last day
    MONTH_STYLE_HEADER = 5,     // the weekday header row and the captions of working weekdays
    MONTH_STYLE_HEADER_OFF = 6, // captions of the regular days off
    MONTH_STYLE_DAYOFF = 8,     // weekends and holidays
    MONTH_STYLE_SHORTDAY = 9,   // shortened pre-holiday days
};

inline constexpr int MONTH_STYLE_COUNT = 13;
inline constexpr ARGB MONTH_GRID_COLOR = 0xFFF0F0F0;
inline constexpr int MONTH_BASE_FONT_SIZE = 10;
inline constexpr const char* MONTH_FONT_FAMILY = "Arial";

// The painting state of one CCalendarMonth: its thirteen cell styles and the weekday captions.
class MonthStyles {
public:
    // Every style at the cell defaults plus the body and header grids; style 0 without a font.
    MonthStyles();
    // The same, with style 0's font Arial 10.
    explicit MonthStyles(const FontFactory& fonts);

    // None for an id outside 0..12.
    [[nodiscard]] CellStyle* GetStyle(int id);
    [[nodiscard]] const CellStyle* GetStyle(int id) const;

    // Monday first: "Пн" .. "Вс".
    std::array<std::u16string, 7> m_dayNames;
    // A shortened day's number carries an asterisk, which a grey printer keeps where it loses the fill.
    bool m_markShortDays = false;
    // Each kind of day the legend names carries a mark of its own (a frame, a corner), which tells the kinds
    // apart in grey print; only the printed page with its legend sets it.
    bool m_markKinds = false;

private:
    std::array<CellStyle, MONTH_STYLE_COUNT> m_styles; // by id
};
