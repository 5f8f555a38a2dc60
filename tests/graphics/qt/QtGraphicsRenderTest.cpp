/*
 * Draws borders, grids, fills, images and text through QtGraphics into small white pictures and
 * judges the pixels that come out. Paint hands a lambda the surface and returns the picture after
 * the painter has ended; the other Canvas.h helpers then read it. With black ink, zero partial
 * pixels mean that nothing was smoothed, and a positive count means that smoothing took place.
 * Text tests share a fixture with a font factory and a 12-point font. The last test uses a bare
 * QPainter, since it looks at the painter's own hints after the surface is gone.
 */
#include "Canvas.h"
#include "graphics/CellDrawing.h"
#include "graphics/GraphicsPath.h"
#include "graphics/MakeFont.h"
#include "graphics/qt/QtBitmap.h"
#include "graphics/qt/QtFontFactory.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Opaque black, the same value as BLACK in Canvas.h, so drawn ink can be compared with it exactly.
constexpr ARGB INK = 0xFF000000;

TEST(QtGraphicsRender, SquareBorderLiesOnItsFourPixelLines) {
    const QImage image = Paint(80, 40, [](Graphics& g) {
        // Four widths of 1, four radii of 0 and four colours. The far lines fall on the last
        // pixels inside the rectangle: 10 + 50 - 1 = 59 and 10 + 20 - 1 = 29.
        DrawCellBorder(g, {10, 10, 50, 20}, {1, 1, 1, 1, 0, 0, 0, 0, INK, INK, INK, INK});
    });
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onBorder =
                ((y == 10 || y == 29) && x >= 10 && x <= 59) || ((x == 10 || x == 59) && y >= 10 && y <= 29);
            EXPECT_EQ(image.pixel(x, y), onBorder ? BLACK : WHITE) << x << "," << y;
        }
    }
}

TEST(QtGraphicsRender, GridLinesOnTheirColumnsAndRows) {
    const QImage image = Paint(80, 30, [](Graphics& g) {
        DrawCellGrid(g, {0, 0, 70, 20}, {GRID_ALL, 1, INK, 1, 7});
    });
    // Seven columns over 70 pixels put a line at each multiple of 10. The closing line is at 69,
    // the last column inside, while the bottom one is at 20, just below the rectangle.
    for (int x : {0, 10, 20, 30, 40, 50, 60, 69}) {
        for (int y = 0; y <= 20; ++y)
            EXPECT_TRUE(IsBlack(image, x, y)) << x << "," << y;
    }
    for (int x = 0; x <= 69; ++x) {
        EXPECT_TRUE(IsBlack(image, x, 0)) << x;
        EXPECT_TRUE(IsBlack(image, x, 20)) << x; // the frame's bottom at Y + Height
        EXPECT_TRUE(IsWhite(image, x, 21)) << x;
    }
    EXPECT_TRUE(IsWhite(image, 11, 5));
    EXPECT_TRUE(IsWhite(image, 70, 5));
    EXPECT_EQ(PartialPixels(image, BLACK), 0);
}

TEST(QtGraphicsRender, SquareFillCoversTheWholeRectangleUnsmoothed) {
    const QImage image = Paint(30, 20, [](Graphics& g) {
        // With four zero radii the fill takes the square route, which reaches the full 20 x 10
        // pixels.
        FillCell(g, {0, 0, 20, 10}, {FILL_RECT, 0, INK}, 0, 0, 0, 0);
    });
    EXPECT_EQ(InkBounds(image), QRect(0, 0, 20, 10));
    EXPECT_EQ(PartialPixels(image, BLACK), 0);
}

TEST(QtGraphicsRender, RoundedFillStopsOnePixelShortAndIsSmoothed) {
    const QImage image = Paint(30, 20, [](Graphics& g) {
        FillCell(g, {0, 0, 20, 10}, {FILL_RECT, 0, INK}, 4, 4, 4, 4);
    });
    // Outer edges at x = 0 and 19, y = 0 and 9: the last column and row stay empty.
    EXPECT_EQ(InkBounds(image), QRect(0, 0, 19, 9));
    EXPECT_TRUE(IsBlack(image, 10, 0));
    EXPECT_TRUE(IsBlack(image, 0, 4)); // the straight part of the left edge
    EXPECT_TRUE(IsBlack(image, 18, 4));
    EXPECT_TRUE(IsBlack(image, 10, 8));
    // The corner pixel may be partly covered, so the test asks that it is not solid black and not
    // that it is white.
    EXPECT_FALSE(IsBlack(image, 0, 0)); // a rounded corner
    EXPECT_GT(PartialPixels(image, BLACK), 0);
}

// A figure away from the origin fills only itself, whether it opens with a line or with an arc.
TEST(QtGraphicsRender, APathFillsItsFigureAlone) {
    const QImage triangle = Paint(40, 40, [](Graphics& g) {
        GraphicsPath path;
        // The figure must begin at the first segment's start. A path that set out from the origin
        // instead would drag the fill towards (0, 0) and out of the box checked below.
        path.AddLine(20, 20, 35, 20);
        path.AddLine(35, 20, 35, 35);
        path.CloseFigure();
        g.FillPath(SolidBrush{INK}, path);
    });
    // The box spans pixels 20 to 35 both ways. QRect::contains is false for a null rectangle, so a
    // blank picture fails here too.
    EXPECT_TRUE(QRect(20, 20, 16, 16).contains(InkBounds(triangle))) << InkBounds(triangle).x();
    const QImage half = Paint(40, 40, [](Graphics& g) {
        GraphicsPath path;
        path.AddArc({20, 20, 16, 16}, 0, 180);
        path.CloseFigure();
        g.FillPath(SolidBrush{INK}, path);
    });
    // One pixel of margin on the sides leaves room for smoothing along the curve.
    EXPECT_TRUE(QRect(19, 19, 18, 18).contains(InkBounds(half)));
}

TEST(QtGraphicsRender, CircleFillHasItsBoundingBoxCentredInTheCell) {
    const QImage image = Paint(40, 30, [](Graphics& g) {
        // Radius 10 around the centre (20, 15) gives a box from (10, 5), 20 pixels wide and high.
        FillCellShape(g, {0, 0, 40, 30}, {FILL_CIRCLE, 10, INK});
    });
    EXPECT_EQ(InkBounds(image), QRect(10, 5, 20, 20));
    EXPECT_TRUE(IsBlack(image, 20, 15));
    EXPECT_FALSE(IsBlack(image, 10, 5));
    EXPECT_GT(PartialPixels(image, BLACK), 0);
}

TEST(QtGraphicsRender, SmoothingModeSwitchesAntiAliasing) {
    const auto diagonal = [](SmoothingMode mode) {
        return Paint(40, 40, [mode](Graphics& g) {
            g.SetSmoothingMode(mode);
            // The line is slanted on purpose: a horizontal or vertical one could fall on whole
            // pixels and look the same in both modes.
            g.DrawLine({INK, 1}, 2, 3, 37, 30);
        });
    };
    EXPECT_EQ(PartialPixels(diagonal(SmoothingMode::None), BLACK), 0);
    EXPECT_GT(PartialPixels(diagonal(SmoothingMode::HighQuality), BLACK), 0);
}

TEST(QtGraphicsRender, RoundedBorderIsAntiAliasedSquareIsNot) {
    const auto border = [](std::uint16_t radius) {
        return Paint(60, 40, [radius](Graphics& g) {
            DrawCellBorder(g, {5, 5, 50, 30},
                           {1, 1, 1, 1, radius, radius, radius, radius, INK, INK, INK, INK});
        });
    };
    EXPECT_EQ(PartialPixels(border(0), BLACK), 0);
    const QImage rounded = border(6);
    EXPECT_GT(PartialPixels(rounded, BLACK), 0);
    EXPECT_TRUE(IsBlack(rounded, 30, 5)); // straight parts stay on their pixel rows
    EXPECT_TRUE(IsBlack(rounded, 5, 20));
    EXPECT_TRUE(IsWhite(rounded, 5, 5));
}

TEST(QtGraphicsRender, ArcsRunClockwiseWithYDown) {
    // The circle is centred on (20, 20). The picture is larger than the box because the arc
    // touches x = 40 and y = 40, which a 40-pixel picture would not have.
    const QImage image = Paint(50, 50, [](Graphics& g) { g.DrawArc({INK, 1}, {0, 0, 40, 40}, 0, 90); });
    // From the right end (40, 20) through the lower right to the bottom (20, 40).
    EXPECT_NE(image.pixel(40, 20), WHITE);
    EXPECT_NE(image.pixel(20, 40), WHITE);
    const QRect bounds = InkBounds(image);
    // The bound is 19 and not 20 because a 1-pixel pen reaches half a pixel to either side of the
    // curve. An arc sweeping the other way would put ink near the top.
    EXPECT_GE(bounds.top(), 19);
    EXPECT_GE(bounds.left(), 19);
}

TEST(QtGraphicsRender, IntegerLinesAndRectanglesOnTheirPixels) {
    const QImage image = Paint(20, 20, [](Graphics& g) {
        g.FillRectangleI({INK}, 2, 3, 4, 5);
        g.DrawLineI({INK, 1}, 10, 15, 17, 15);
    });
    // The rectangle fills columns 2 to 5 and rows 3 to 7, and the line includes both its ends, 10
    // and 17. Together they span 17 - 2 + 1 = 16 by 15 - 3 + 1 = 13 pixels.
    EXPECT_EQ(InkBounds(image), QRect(2, 3, 16, 13));
    EXPECT_TRUE(IsBlack(image, 5, 7));
    EXPECT_TRUE(IsWhite(image, 6, 7));
    EXPECT_TRUE(IsBlack(image, 10, 15));
    EXPECT_TRUE(IsBlack(image, 17, 15));
    EXPECT_TRUE(IsWhite(image, 18, 15));
    EXPECT_TRUE(IsWhite(image, 12, 14));
}

TEST(QtGraphicsRender, ImagesAtTheirOwnSizeOrScaledByTheInterpolationMode) {
    // Black on one diagonal and white on the other. The two black pixels sit in opposite corners,
    // so the ink bounds still cover the whole 2 x 2 picture.
    QImage checker(2, 2, QImage::Format_ARGB32);
    checker.setPixel(0, 0, BLACK);
    checker.setPixel(1, 1, BLACK);
    checker.setPixel(1, 0, WHITE);
    checker.setPixel(0, 1, WHITE);
    const QtBitmap bitmap(checker);
    const QImage own = Paint(10, 10, [&](Graphics& g) { g.DrawImage(bitmap, 3, 4); });
    EXPECT_EQ(InkBounds(own), QRect(3, 4, 2, 2));
    EXPECT_TRUE(IsBlack(own, 3, 4));
    EXPECT_TRUE(IsBlack(own, 4, 5));

    const auto scaled = [&](InterpolationMode mode) {
        return Paint(20, 20, [&](Graphics& g) {
            g.SetInterpolationMode(mode);
            g.DrawImageRect(bitmap, 0, 0, 20, 20);
        });
    };
    const QImage blocky = scaled(InterpolationMode::NearestNeighbor);
    EXPECT_EQ(PartialPixels(blocky, BLACK), 0);
    // Scaled ten times, a source pixel becomes a 10 x 10 block: (9, 9) is the last pixel of the
    // black top left block and (10, 9) is already in the white one beside it.
    EXPECT_TRUE(IsBlack(blocky, 9, 9));
    EXPECT_TRUE(IsWhite(blocky, 10, 9));
    EXPECT_GT(PartialPixels(scaled(InterpolationMode::HighQualityBilinear), BLACK), 0);
}

// --- text ---

constexpr std::u16string_view LONG_TEXT = u"Производственный календарь";

// Text drawn in a fresh picture for each call, so that two results can be compared as whole
// images. The font is made from the factory in the constructor's initialiser, and members are
// initialised in the order they are declared, so fonts has to stay above font.
struct TextFixture : testing::Test {
    TextFixture() : font(MakeFont(fonts, "Arial", 12)) {}

    QImage Text(std::u16string_view text, std::uint16_t flags, RectF rect, int width = 120, int height = 80) {
        CellStyle style;
        style.flags = flags;
        return Paint(width, height, [&](Graphics& g) { DrawCellText(g, rect, style, text, font.get()); });
    }

    QtFontFactory fonts;
    std::unique_ptr<Font> font;
};

TEST_F(TextFixture, NoWrapShowsOneLineEndingWithAnEllipsis) {
    const RectF rect{0, 0, 90, 60};
    const QImage elided = Text(LONG_TEXT, CELL_TEXT_NOWRAP, rect);
    const QImage wrapped = Text(LONG_TEXT, 0, rect);
    ASSERT_FALSE(InkBounds(elided).isEmpty());
    EXPECT_LT(InkBounds(elided).height(), 20);  // one 16-pixel line
    EXPECT_GT(InkBounds(wrapped).height(), 30); // the same text wraps onto a second line
    EXPECT_LE(InkBounds(elided).right(), 89);
    // It is a leading part of the text followed by "…", as drawn in one line.
    bool matched = false;
    // Tries longer and longer beginnings of the text until one, with the ellipsis added, gives the
    // identical picture. The candidates get a 400-wide rectangle so that they are not shortened
    // themselves, while the picture keeps its default size and stays comparable.
    for (std::size_t length = 1; length < LONG_TEXT.size() && !matched; ++length) {
        const std::u16string candidate = std::u16string(LONG_TEXT.substr(0, length)) + u"…";
        matched = Text(candidate, CELL_TEXT_NOWRAP, {0, 0, 400, 60}) == elided;
    }
    EXPECT_TRUE(matched);
}

TEST_F(TextFixture, RightAndBottomWinOverCentring) {
    const RectF rect{0, 0, 120, 80};
    const QImage both =
        Text(u"2015", CELL_TEXT_HCENTER | CELL_TEXT_RIGHT | CELL_TEXT_VCENTER | CELL_TEXT_BOTTOM, rect);
    // With both pairs of flags set, the picture must be identical to the one without the centring
    // flags.
    EXPECT_EQ(both, Text(u"2015", CELL_TEXT_RIGHT | CELL_TEXT_BOTTOM, rect));
    const QRect ink = InkBounds(both);
    EXPECT_GT(ink.left(), 60);
    EXPECT_GT(ink.top(), 50);
    // Guards against the flags having no effect at all, in which case the equality above would
    // hold too.
    EXPECT_NE(both, Text(u"2015", CELL_TEXT_HCENTER | CELL_TEXT_VCENTER, rect));
}

TEST_F(TextFixture, CentredTextSitsInTheMiddleOfTheInsetRectangle) {
    const QImage image = Text(u"88", CELL_TEXT_HCENTER | CELL_TEXT_VCENTER, {20, 10, 80, 60});
    const QRect ink = InkBounds(image);
    // The rectangle's middle is (20 + 80 / 2, 10 + 60 / 2) = (60, 40). The tolerance is there
    // because glyph ink is not centred exactly within its line box.
    EXPECT_NEAR(ink.center().x(), 60, 2);
    EXPECT_NEAR(ink.center().y(), 40, 3);
}

TEST_F(TextFixture, SpaceBeforeADigitPushesItRightOfTheCentre) {
    const QImage spaced = Text(u" 5", CELL_TEXT_HCENTER | CELL_TEXT_VCENTER, {0, 0, 120, 80});
    const QImage bare = Text(u"5", CELL_TEXT_HCENTER | CELL_TEXT_VCENTER, {0, 0, 120, 80});
    // The leading space counts as part of the centred line, so the digit after it moves right.
    // Trimming the text would make both centres equal.
    EXPECT_GT(InkBounds(spaced).center().x(), InkBounds(bare).center().x());
}

TEST_F(TextFixture, MeasuringMatchesTheDrawnLine) {
    SizeF size;
    const QImage image = Paint(200, 60, [&](Graphics& g) {
        size = g.MeasureString(u"2010", *font);
        g.DrawString(u"2010", *font, {0, 0, 200, 60}, StringFormat{}, SolidBrush{INK});
    });
    const QRect ink = InkBounds(image);
    // 12 points at 96 dpi is a 16-pixel em; the box holds the drawn digits.
    EXPECT_GE(size.Height, 16);
    EXPECT_LE(size.Height, 20);
    // Drawing starts at x = 0, so the ink's right edge can be compared with the measured width
    // directly.
    EXPECT_GE(size.Width, static_cast<float>(ink.right()));
    EXPECT_LE(size.Width, 40);
}

TEST_F(TextFixture, FontSizeIsInPointsWhateverThePainterScale) {
    // Paper: world units are hundredths of an inch on a 96 dpi picture scaled to them.
    SizeF paper;
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(WHITE);
    {
        // The inner scope ends the painter before the picture is read. The surface is declared
        // after the painter and so is destroyed first, while there is still a painter whose state
        // it can put back.
        QPainter painter(&image);
        painter.scale(ScreenUnitsPerInch(image) / PAPER_UNITS_PER_INCH,
                      ScreenUnitsPerInch(image) / PAPER_UNITS_PER_INCH);
        QtGraphics graphics(painter, PAPER_UNITS_PER_INCH);
        paper = graphics.MeasureString(u"2010", *font);
        graphics.DrawString(u"2010", *font, {0, 0, 200, 100}, StringFormat{}, SolidBrush{INK});
    }
    const QImage screen = Paint(200, 100, [&](Graphics& g) {
        g.DrawString(u"2010", *font, {0, 0, 200, 100}, StringFormat{}, SolidBrush{INK});
    });
    SizeF screenSize;
    // Measuring needs a surface but no room on it, so one pixel is enough and the picture is
    // thrown away.
    Paint(1, 1, [&](Graphics& g) { screenSize = g.MeasureString(u"2010", *font); });
    // The same 12 points measure more in paper units than in screen units: 100 / 96 is about 1.04.
    // The tolerance of 0.03 is tight enough that equal heights, a ratio of 1, would fail.
    EXPECT_NEAR(paper.Height / screenSize.Height, PAPER_UNITS_PER_INCH / ScreenUnitsPerInch(image), 0.03);
    // On the picture itself the text has the same size either way.
    EXPECT_NEAR(InkBounds(image).height(), InkBounds(screen).height(), 1);
    EXPECT_NEAR(InkBounds(image).width(), InkBounds(screen).width(), 2);
}

TEST_F(TextFixture, UnusableFontPaintsAndMeasuresNothing) {
    const auto none = MakeFont(fonts, "Arial", 0);
    ASSERT_FALSE(none->IsUsable());
    // Starts away from zero, so that the zero size below has to come from the measuring call.
    SizeF size{1, 1};
    const QImage image = Paint(60, 30, [&](Graphics& g) {
        g.DrawString(u"2010", *none, {0, 0, 60, 30}, StringFormat{}, SolidBrush{INK});
        size = g.MeasureString(u"2010", *none);
    });
    EXPECT_TRUE(InkBounds(image).isEmpty());
    EXPECT_EQ(size, (SizeF{0, 0}));
}

TEST(QtGraphicsRender, ModesArePutBackWithThePainterState) {
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The hint is turned on before the surface exists. The surface must start at None regardless,
    // and its destruction has to bring this value back.
    painter.setRenderHint(QPainter::Antialiasing, true);
    {
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
        graphics.SetSmoothingMode(SmoothingMode::HighQuality);
        EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::HighQuality);
        graphics.SetInterpolationMode(InterpolationMode::HighQualityBilinear);
        EXPECT_EQ(graphics.GetInterpolationMode(), InterpolationMode::HighQualityBilinear);
        graphics.SetSmoothingMode(SmoothingMode::None);
        // Still inside the surface's lifetime, so this is the effect of the mode set just above,
        // not of the restoring.
        EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    }
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
}

} // namespace
