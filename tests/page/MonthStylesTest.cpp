/*
 * Checks the set of cell styles a month is drawn with, in the order they are built up. A new
 * MonthStyles has plain defaults, ApplyViewMonthColors puts the calendar view's colours over them,
 * and SetMonthDayFonts then gives fonts to some of the styles. The tests also fix what each step
 * leaves alone, since the painter relies on styles without a font falling back to others.
 */
#include "page/MonthStyles.h"

#include "page/ViewMonthStyles.h"
#include "recording/RecordingFonts.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthStyles, DefaultsOfANewMonth) {
    const RecordingFonts fonts;
    const MonthStyles styles(fonts);
    for (int id = 0; id < MONTH_STYLE_COUNT; ++id) {
        const CellStyle& style = *styles.GetStyle(id);
        EXPECT_EQ(style.flags, CELL_TEXT_HCENTER | CELL_TEXT_VCENTER) << id;
        EXPECT_EQ(style.textColor, 0xFF000000) << id;
        EXPECT_EQ(style.padLeft + style.padTop + style.padRight + style.padBottom, 0) << id;
        EXPECT_EQ(style.border, CellBorder{}) << id;
        EXPECT_EQ(style.fill, CellFill{}) << id;
        EXPECT_TRUE(style.visible) << id;
        EXPECT_EQ(style.HasFont(), id == MONTH_STYLE_BASE) << id;
        // These two are the only styles with a default grid; theirs are checked after the loop.
        if (id != MONTH_STYLE_BODY && id != MONTH_STYLE_HEADER) {
            EXPECT_EQ(style.grid, CellGrid{}) << id;
        }
    }
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_BASE)->font->Family(), "Arial");
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_BASE)->font->EmSizePoints(), 10);
    // Six week rows by seven days, with inner lines only; the header below has one row of seven
    // and takes the frame as well.
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_BODY)->grid,
              (CellGrid{GRID_ROWS | GRID_COLUMNS, 1, 0xFFF0F0F0, 6, 7}));
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_HEADER)->grid, (CellGrid{GRID_ALL, 1, 0xFFF0F0F0, 1, 7}));
    const std::array<std::u16string, 7> names{u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};
    EXPECT_EQ(styles.m_dayNames, names);
}

// Valid ids run from 0 to 12. Any other gives null, so a caller with an unchecked id must test the
// result before using it.
TEST(MonthStyles, GetStyleOutsideTheIdsGivesNone) {
    MonthStyles styles;
    EXPECT_EQ(styles.GetStyle(-1), nullptr);
    EXPECT_EQ(styles.GetStyle(13), nullptr);
    EXPECT_NE(styles.GetStyle(12), nullptr);
    EXPECT_NE(styles.GetStyle(0), styles.GetStyle(1));
}

TEST(ViewMonthStyles, ColoursOfTheCalendarView) {
    MonthStyles styles;
    // Both values are set before the colours are applied: the odd text colour must survive, while
    // the cleared flags must be set again, so the call does not rely on the defaults for them.
    styles.GetStyle(12)->textColor = 0xFF123456;
    styles.GetStyle(7)->flags = 0;
    ApplyViewMonthColors(styles);
    EXPECT_EQ(styles.GetStyle(7)->flags, 5);
    EXPECT_EQ(styles.GetStyle(12)->textColor, 0xFF123456u); // left as the month made it
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_WORKDAY)->textColor, 0xFF1E1E1Eu);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_HEADER)->textColor, 0xFF1E1E1Eu);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_DAYOFF)->fill, (CellFill{FILL_RECT, 0, 0xFFFFC8C8}));
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_DAYOFF)->textColor, 0xFFFF0000u);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_SHORTDAY)->fill, (CellFill{FILL_RECT, 0, 0xFFFAF0C8}));
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_SHORTDAY)->textColor, 0xFF1E1E1Eu);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_HEADER_OFF)->textColor, 0xFFC86464u);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_PREV)->textColor, 0xFFC8C8C8u);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_NEXT)->textColor, 0xFFC8C8C8u);
}

TEST(ViewMonthStyles, DayFontsAndHeaderFontsTwoPointsSmaller) {
    const RecordingFonts fonts;
    MonthStyles styles(fonts);
    SetMonthDayFonts(styles, fonts, "Arial", 10);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_BASE)->font->EmSizePoints(), 10);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_DAYOFF)->font->EmSizePoints(), 10);
    // The header size is derived from the day size: 10 - 2 = 8.
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_HEADER)->font->EmSizePoints(), 8);
    EXPECT_EQ(styles.GetStyle(MONTH_STYLE_HEADER_OFF)->font->EmSizePoints(), 8);
    // Left without fonts on purpose of the fallback: a working or shortened day is then drawn in
    // the base font.
    EXPECT_FALSE(styles.GetStyle(MONTH_STYLE_WORKDAY)->HasFont());
    EXPECT_FALSE(styles.GetStyle(MONTH_STYLE_SHORTDAY)->HasFont());
}

} // namespace
