/*
 * Draws the header with real Qt fonts into an image and compares pixels: the current year, set in
 * a larger size, has to stand on the same baseline as its neighbours. PaintHeader returns the year
 * cells, and LowestInk scans each of them from the bottom up for the row where the digits end.
 */
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "header/HeaderPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr ContentEdges WINDOW{2, 2, 1202, 798};

// The lowest row of the cell (with room below it) holding a pixel where `ink` says the text is.
template <class Ink>
int LowestInk(const QImage& image, const RectF& cell, Ink ink) {
    const int bottom = std::min(image.height() - 1, static_cast<int>(cell.Y + cell.Height) + 8);
    for (int y = bottom; y >= static_cast<int>(cell.Y); --y) {
        for (int x = static_cast<int>(cell.X); x < static_cast<int>(cell.X + cell.Width); ++x) {
            if (ink(QColor(image.pixel(x, y))))
                return y;
        }
    }
    return -1;
}

TEST(HeaderRender, TheCurrentYearStandsOnTheOtherYearsBaseline) {
    QImage image(1204, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QtFontFactory fonts;
    PaintedHeader painted;
    {
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        const HeaderState state{
            WINDOW, false, DISPLAY_CALENDAR, nullptr, nullptr, nullptr, YearRange{2015, 2010, 2020}, {}};
        painted = PaintHeader(graphics, fonts, state);
    }
    painter.end();
    ASSERT_TRUE(painted.selector);
    const YearSelector& selector = *painted.selector;
    ASSERT_EQ(selector.years.size(), 11U);

    // Digits have no descenders: their lowest well-covered row is the baseline.
    const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 128 && c.blue() < 128; };
    // Over white, a half-covered edge pixel of the colour 1A89DF has red (26 + 255) / 2 = 140 and
    // is refused, so faint antialiased rows do not count as ink.
    const auto blue = [](const QColor& c) { return c.blue() > 200 && c.red() < 128; };
    const auto current =
        std::find(selector.years.begin(), selector.years.end(), 2015) - selector.years.begin();
    const int baseline = LowestInk(image, selector.rects[static_cast<std::size_t>(current)], red);
    // LowestInk returns -1 when it finds no ink. Without this check, cells that are all blank
    // would agree on -1 and the comparison below would pass.
    ASSERT_GT(baseline, 0);
    for (std::size_t k = 0; k < selector.years.size(); ++k) {
        if (selector.years[k] == 2015)
            continue;
        EXPECT_EQ(LowestInk(image, selector.rects[k], blue), baseline) << selector.years[k];
    }
}

} // namespace
