#include "graphics/qt/Canvas.h"
#include "graphics/qt/QtFontFactory.h"
#include "page/MonthPainter.h"
#include "page/ViewMonthStyles.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb DAYOFF_FILL = 0xFFFFC8C8;
constexpr QRgb SHORTDAY_FILL = 0xFFFAF0C8;
constexpr QRgb GRID = 0xFFF0F0F0;

// May 2015 in 280 x 280: cells of 40 x 40, week rows from y = 40.
struct May2015 : testing::Test {
    May2015() : styles(fonts) {
        month.SetMonth(5, 2015);
        month.SetWeekend({0, 0, 0, 0, 0, 1, 1});
        month.AddOffDay({2015, 5, 1});
        month.AddOffDay({2015, 5, 4});
        month.AddOffDay({2015, 5, 11});
        month.AddShortDay({2015, 5, 8});
        ApplyViewMonthColors(styles);
        SetMonthDayFonts(styles, fonts, "Arial", 20);
        image = Paint(280, 280, [this](Graphics& g) { DrawMonth(g, {0, 0, 280, 280}, month, styles); });
    }

    // A pixel near a cell's top-left corner, clear of the grid line and the number.
    QRgb CellPaper(int index) const { return image.pixel(index % 7 * 40 + 4, (index / 7 + 1) * 40 + 4); }

    QtFontFactory fonts;
    CCalendarMonth month;
    MonthStyles styles;
    QImage image;
};

TEST_F(May2015, CellsAreFilledByDayKind) {
    EXPECT_EQ(CellPaper(4), DAYOFF_FILL);    // 1 May, a holiday
    EXPECT_EQ(CellPaper(5), DAYOFF_FILL);    // Saturday
    EXPECT_EQ(CellPaper(11), SHORTDAY_FILL); // 8 May, shortened
    EXPECT_EQ(CellPaper(8), WHITE);          // 5 May, a working day
    EXPECT_EQ(CellPaper(0), WHITE);          // 27 April
}

TEST_F(May2015, GridLinesLieOverTheFills) {
    // The line between 2 and 3 May (x = 240) runs over their pink cells; the row line at y = 80 too.
    EXPECT_EQ(image.pixel(240, 50), GRID);
    EXPECT_EQ(image.pixel(250, 80), GRID);
    EXPECT_EQ(image.pixel(100, 40), GRID);
    // No outer frame around the body: its left column is paper.
    EXPECT_EQ(image.pixel(0, 210), WHITE); // 25 May
}

TEST_F(May2015, NumbersAreDrawnInTheirCells) {
    const auto inkIn = [this](int index, QRgb colour) {
        int count = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const QColor p(image.pixel(index % 7 * 40 + x, (index / 7 + 1) * 40 + y));
                count +=
                    (std::abs(p.red() - qRed(colour)) < 40 && std::abs(p.green() - qGreen(colour)) < 40 &&
                     std::abs(p.blue() - qBlue(colour)) < 40)
                        ? 1
                        : 0;
            }
        }
        return count;
    };
    EXPECT_GT(inkIn(4, 0xFFFF0000), 10);  // red 1 on pink
    EXPECT_GT(inkIn(8, 0xFF1E1E1E), 10);  // dark 5
    EXPECT_GT(inkIn(11, 0xFF1E1E1E), 10); // dark 8 on yellow
    EXPECT_EQ(inkIn(8, 0xFFFF0000), 0);
}

} // namespace
