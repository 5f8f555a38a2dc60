#include "graphics/CellDrawing.h"

#include "graphics/RoundRectPath.h"
#include "recording/RecordingFonts.h"
#include "recording/RecordingGraphics.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB RED = 0xFFFF0000;
constexpr ARGB GREEN = 0xFF00FF00;
constexpr ARGB BLUE = 0xFF0000FF;
constexpr ARGB GREY = 0xFF808080;

// A style that draws every step: fill, grid, border and text.
CellStyle FullStyle() {
    CellStyle style;
    style.fill = {FILL_RECT, 0, RED};
    style.grid = {GRID_ALL, 1, GREEN, 2, 2};
    style.border = {1, 1, 1, 1, 0, 0, 0, 0, BLUE, BLUE, BLUE, BLUE};
    style.font = std::make_unique<RecordedFont>("Arial", 10);
    return style;
}

TEST(DrawCell, InvisibleStyleDrawsNothingNotEvenItsFill) {
    RecordingGraphics graphics;
    CellStyle style = FullStyle();
    style.visible = false;
    DrawCell(graphics, {0, 0, 40, 20}, style, u"12");
    EXPECT_TRUE(graphics.Calls().empty());
}

TEST(DrawCell, DrawsFillThenGridThenBorderThenText) {
    RecordingGraphics graphics;
    const CellStyle style = FullStyle();
    DrawCell(graphics, {0, 0, 40, 20}, style, u"12");

    std::vector<std::string> order;
    for (const RecordedCall& call : graphics.Calls()) {
        if (const auto* fill = std::get_if<FillRectCall>(&call))
            order.push_back(fill->brush.color == RED ? "fill" : "?");
        if (const auto* line = std::get_if<LineCall>(&call))
            order.push_back(line->pen.color == GREEN ? "grid" : "border");
        if (std::holds_alternative<StringCall>(call))
            order.push_back("text");
    }
    // One fill, a horizontal and a vertical grid line and the 4-line frame, four border sides, the text.
    const std::vector<std::string> expected{"fill", "grid",   "grid",   "grid",   "grid",   "grid",
                                            "grid", "border", "border", "border", "border", "text"};
    EXPECT_EQ(order, expected);
}

TEST(DrawCell, NoTextMeansNoStringCall) {
    RecordingGraphics graphics;
    DrawCell(graphics, {0, 0, 40, 20}, FullStyle());
    EXPECT_TRUE(graphics.Only<StringCall>().empty());
    EXPECT_EQ(graphics.Only<FillRectCall>().size(), 1u);
}

TEST(DrawCell, PutsTheCallersSmoothingModeBack) {
    for (const SmoothingMode before : {SmoothingMode::HighQuality, SmoothingMode::None}) {
        RecordingGraphics graphics;
        graphics.SetSmoothingMode(before);
        CellStyle style = FullStyle();
        style.border.radiusTopLeft = 3;
        DrawCell(graphics, {0, 0, 40, 20}, style, u"12");
        EXPECT_EQ(graphics.GetSmoothingMode(), before);
    }
}

struct FlagsCase {
    const char* name;
    std::uint16_t flags;
    StringAlignment alignment;
    StringAlignment lineAlignment;
    bool noWrap;
};

const FlagsCase FLAGS_CASES[] = {
    {"NoFlagsTopLeftWrapping", 0x00, StringAlignment::Near, StringAlignment::Near, false},
    {"HCenter", 0x01, StringAlignment::Center, StringAlignment::Near, false},
    {"Right", 0x02, StringAlignment::Far, StringAlignment::Near, false},
    {"RightWinsOverHCenter", 0x03, StringAlignment::Far, StringAlignment::Near, false},
    {"VCenter", 0x04, StringAlignment::Near, StringAlignment::Center, false},
    {"Bottom", 0x08, StringAlignment::Near, StringAlignment::Far, false},
    {"BottomWinsOverVCenter", 0x0C, StringAlignment::Near, StringAlignment::Far, false},
    {"DefaultCentredBothWays", 0x05, StringAlignment::Center, StringAlignment::Center, false},
    {"NoWrap", 0x20, StringAlignment::Near, StringAlignment::Near, true},
    {"OtherBitsHaveNoEffect", 0xFF50, StringAlignment::Near, StringAlignment::Near, false},
    {"AllFlags", 0x2F, StringAlignment::Far, StringAlignment::Far, true},
};

class CellTextFlagsTest : public testing::TestWithParam<FlagsCase> {};

TEST_P(CellTextFlagsTest, MapToTheStringFormat) {
    const FlagsCase& c = GetParam();
    RecordingGraphics graphics;
    CellStyle style;
    style.flags = c.flags;
    const RecordedFont font("Arial", 10);
    DrawCellText(graphics, {0, 0, 40, 20}, style, u"text", &font);
    const auto strings = graphics.Only<StringCall>();
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].format.alignment, c.alignment);
    EXPECT_EQ(strings[0].format.lineAlignment, c.lineAlignment);
    EXPECT_EQ(strings[0].format.flags, c.noWrap ? STRING_FORMAT_NO_WRAP : 0u);
    if (c.noWrap) {
        EXPECT_EQ(strings[0].format.trimming, StringTrimming::EllipsisCharacter);
    }
}

INSTANTIATE_TEST_SUITE_P(DrawCellText, CellTextFlagsTest, testing::ValuesIn(FLAGS_CASES), CaseName());

TEST(DrawCellText, LaysOutInTheInsetRectangleInTheTextColour) {
    RecordingGraphics graphics;
    CellStyle style;
    style.padLeft = 1;
    style.padTop = 2;
    style.padRight = 3;
    style.padBottom = 4;
    style.textColor = GREY;
    const RecordedFont font("Arial", 10);
    DrawCellText(graphics, {10, 20, 100, 50}, style, u"abc", &font);
    const auto strings = graphics.Only<StringCall>();
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].layout, (RectF{11, 22, 96, 44}));
    EXPECT_EQ(strings[0].brush.color, GREY);
    EXPECT_EQ(strings[0].text, u"abc");
}

TEST(DrawCellText, StyleFontFirstThenFallbackThenNothing) {
    const RecordedFont fallback("Sans", 8);
    CellStyle style;
    {
        RecordingGraphics graphics;
        DrawCellText(graphics, {0, 0, 10, 10}, style, u"1", nullptr);
        EXPECT_TRUE(graphics.Calls().empty());
    }
    {
        RecordingGraphics graphics;
        DrawCellText(graphics, {0, 0, 10, 10}, style, u"1", &fallback);
        ASSERT_EQ(graphics.Only<StringCall>().size(), 1u);
        EXPECT_EQ(graphics.Only<StringCall>()[0].font, &fallback);
    }
    style.font = std::make_unique<RecordedFont>("Arial", 12);
    {
        RecordingGraphics graphics;
        DrawCellText(graphics, {0, 0, 10, 10}, style, u"1", &fallback);
        ASSERT_EQ(graphics.Only<StringCall>().size(), 1u);
        EXPECT_EQ(graphics.Only<StringCall>()[0].font, style.font.get());
    }
}

TEST(DrawCell, StyleWithoutAnyFontStillDrawsItsBox) {
    RecordingGraphics graphics;
    CellStyle style = FullStyle();
    style.font.reset();
    DrawCell(graphics, {0, 0, 40, 20}, style, u"12");
    EXPECT_TRUE(graphics.Only<StringCall>().empty());
    EXPECT_EQ(graphics.Only<FillRectCall>().size(), 1u);
    EXPECT_EQ(graphics.Only<LineCall>().size(), 10u);
}

// --- grid ---

TEST(DrawCellGrid, OneRowSevenColumnsDrawsSixVerticalLinesOnly) {
    RecordingGraphics graphics;
    DrawCellGrid(graphics, {0, 0, 70, 20}, {GRID_ROWS | GRID_COLUMNS, 1, GREEN, 1, 7});
    const auto lines = graphics.Only<LineCall>();
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const auto x = static_cast<float>(10 * (j + 1));
        EXPECT_EQ(lines[j], (LineCall{{GREEN, 1}, {x, 0}, {x, 20}, SmoothingMode::None}));
    }
}

TEST(DrawCellGrid, ModeAllAddsTheFrameWithItsBottomAtYPlusHeight) {
    RecordingGraphics graphics;
    DrawCellGrid(graphics, {5, 5, 70, 20}, {GRID_ALL, 1, GREEN, 1, 7});
    const auto lines = graphics.Only<LineCall>();
    ASSERT_EQ(lines.size(), 10u);
    const Pen pen{GREEN, 1};
    const std::vector<LineCall> frame{
        {pen, {5, 5}, {74, 5}, SmoothingMode::None},
        {pen, {5, 25}, {74, 25}, SmoothingMode::None},
        {pen, {5, 5}, {5, 25}, SmoothingMode::None},
        {pen, {74, 5}, {74, 25}, SmoothingMode::None},
    };
    EXPECT_EQ(std::vector<LineCall>(lines.begin() + 6, lines.end()), frame);
}

TEST(DrawCellGrid, SixRowsSevenColumnsWithoutFrame) {
    RecordingGraphics graphics;
    DrawCellGrid(graphics, {0, 10, 140, 60}, {GRID_ROWS | GRID_COLUMNS, 1, GREEN, 6, 7});
    const auto lines = graphics.Only<LineCall>();
    ASSERT_EQ(lines.size(), 11u);
    // Horizontal lines stop one short of the right edge; vertical ones run to the bottom edge.
    EXPECT_EQ(lines[0], (LineCall{{GREEN, 1}, {0, 20}, {139, 20}, SmoothingMode::None}));
    EXPECT_EQ(lines[4], (LineCall{{GREEN, 1}, {0, 60}, {139, 60}, SmoothingMode::None}));
    EXPECT_EQ(lines[5], (LineCall{{GREEN, 1}, {20, 10}, {20, 70}, SmoothingMode::None}));
    EXPECT_EQ(lines[10], (LineCall{{GREEN, 1}, {120, 10}, {120, 70}, SmoothingMode::None}));
}

TEST(DrawCellGrid, ModesThatDrawNothing) {
    for (const CellGrid grid : {CellGrid{0, 1, GREEN, 3, 3}, CellGrid{0x4, 1, GREEN, 3, 3},
                                CellGrid{GRID_ROWS | GRID_COLUMNS, 1, GREEN, 1, 1}}) {
        RecordingGraphics graphics;
        DrawCellGrid(graphics, {0, 0, 30, 30}, grid);
        EXPECT_TRUE(graphics.Only<LineCall>().empty()) << grid.mode;
        EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
    }
}

TEST(DrawCellGrid, TurnsSmoothingOffAndBack) {
    RecordingGraphics graphics;
    graphics.SetSmoothingMode(SmoothingMode::HighQuality);
    DrawCellGrid(graphics, {0, 0, 30, 30}, {GRID_ALL, 1, GREEN, 3, 3});
    for (const LineCall& line : graphics.Only<LineCall>())
        EXPECT_EQ(line.smoothing, SmoothingMode::None);
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::HighQuality);
}

// --- border ---

TEST(DrawCellBorder, SquareOnePixelBorderLiesOnTheOutermostRowsAndColumns) {
    RecordingGraphics graphics;
    DrawCellBorder(graphics, {10, 10, 50, 20}, {1, 1, 1, 1, 0, 0, 0, 0, RED, GREEN, BLUE, GREY});
    const SmoothingMode none = SmoothingMode::None;
    const std::vector<RecordedCall> expected{
        SmoothingCall{none},
        LineCall{{RED, 1}, {10, 10}, {59, 10}, none},
        LineCall{{GREY, 1}, {10, 29}, {59, 29}, none},
        // The vertical sides always ask for their corner arcs; square corners give empty boxes.
        ArcCall{{GREEN, 1}, {10, 10, 0, 0}, 180, 90, none},
        LineCall{{GREEN, 1}, {10, 10}, {10, 29}, none},
        ArcCall{{GREEN, 1}, {10, 29, 0, 0}, 90, 90, none},
        ArcCall{{BLUE, 1}, {59, 29, 0, 0}, 0, 90, none},
        LineCall{{BLUE, 1}, {59, 29}, {59, 10}, none},
        ArcCall{{BLUE, 1}, {59, 10, 0, 0}, 270, 90, none},
        SmoothingCall{none},
    };
    EXPECT_EQ(graphics.Calls(), expected);
}

TEST(DrawCellBorder, OneRoundedCornerSmoothsTheWholeBorder) {
    RecordingGraphics graphics;
    DrawCellBorder(graphics, {0, 0, 50, 20}, {1, 1, 1, 1, 0, 0, 3, 0, RED, RED, RED, RED});
    const auto lines = graphics.Only<LineCall>();
    ASSERT_EQ(lines.size(), 4u);
    for (const LineCall& line : lines)
        EXPECT_EQ(line.smoothing, SmoothingMode::HighQuality);
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
}

TEST(DrawCellBorder, CornerArcGoesToTheVerticalSideWhenItExists) {
    const RectF rect{0, 0, 50, 20};
    const RectF topLeftBox{0, 0, 12, 12};
    {
        RecordingGraphics graphics;
        DrawCellBorder(graphics, rect, {2, 0, 0, 0, 6, 0, 0, 0, RED, GREEN, BLUE, GREY});
        const auto arcs = graphics.Only<ArcCall>();
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_EQ(arcs[0], (ArcCall{{RED, 2}, topLeftBox, 180, 90, SmoothingMode::HighQuality}));
        EXPECT_EQ(arcs[1].box, (RectF{49, 0, 0, 0})); // top-right, square
    }
    {
        RecordingGraphics graphics;
        DrawCellBorder(graphics, rect, {2, 1, 0, 0, 6, 0, 0, 0, RED, GREEN, BLUE, GREY});
        const auto arcs = graphics.Only<ArcCall>();
        // Top: only its right arc. Left: top-left and bottom-left arcs.
        ASSERT_EQ(arcs.size(), 3u);
        EXPECT_EQ(arcs[0].pen.color, RED);
        EXPECT_EQ(arcs[0].startAngle, 270);
        EXPECT_EQ(arcs[1], (ArcCall{{GREEN, 1}, topLeftBox, 180, 90, SmoothingMode::HighQuality}));
    }
}

TEST(DrawCellBorder, CornerWithoutEitherSideHasNoArc) {
    RecordingGraphics graphics;
    DrawCellBorder(graphics, {0, 0, 50, 20}, {0, 0, 0, 1, 5, 5, 5, 5, RED, GREEN, BLUE, GREY});
    const auto arcs = graphics.Only<ArcCall>();
    ASSERT_EQ(arcs.size(), 2u); // the bottom side's two corners
    EXPECT_EQ(arcs[0].box, (RectF{0, 9, 10, 10}));
    EXPECT_EQ(arcs[1].box, (RectF{39, 9, 10, 10}));
    const auto lines = graphics.Only<LineCall>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (LineCall{{GREY, 1}, {5, 19}, {44, 19}, SmoothingMode::HighQuality}));
}

// --- fills ---

TEST(FillCell, RoundedRadiiFillTheRoundedPathSmoothed) {
    RecordingGraphics graphics;
    FillCell(graphics, {0, 0, 20, 10}, {FILL_RECT, 0, RED}, 4, 4, 4, 4);
    const auto paths = graphics.Only<FillPathCall>();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].path, MakeRoundRectPath({0, 0, 20, 10}, 4));
    EXPECT_EQ(paths[0].smoothing, SmoothingMode::HighQuality);
    EXPECT_EQ(paths[0].brush.color, RED);
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
}

TEST(FillCell, SquareRadiiFillTheFullRectangleUnsmoothed) {
    RecordingGraphics graphics;
    graphics.SetSmoothingMode(SmoothingMode::HighQuality);
    FillCell(graphics, {0, 0, 20, 10}, {FILL_RECT, 0, RED}, 0, 0, 0, 0);
    EXPECT_EQ(graphics.Only<FillRectCall>(),
              (std::vector<FillRectCall>{{{RED}, {0, 0, 20, 10}, SmoothingMode::None}}));
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::HighQuality);
}

TEST(FillCell, OnlyRectFillsDrawAnything) {
    for (const std::uint16_t kind : {FILL_NONE, FILL_CIRCLE, std::uint16_t{7}}) {
        RecordingGraphics graphics;
        FillCell(graphics, {0, 0, 20, 10}, {kind, 5, RED}, 0, 0, 0, 0);
        EXPECT_TRUE(graphics.Calls().empty()) << kind;
    }
}

TEST(FillCellShape, CircleIsCentredInTheCellWhateverItsSize) {
    RecordingGraphics graphics;
    FillCellShape(graphics, {0, 0, 40, 30}, {FILL_CIRCLE, 10, BLUE});
    EXPECT_EQ(graphics.Only<FillEllipseCall>(),
              (std::vector<FillEllipseCall>{{{BLUE}, {10, 5, 20, 20}, SmoothingMode::HighQuality}}));
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingMode::None);
}

TEST(FillCellShape, RectUsesTheFillsOwnRadius) {
    RecordingGraphics graphics;
    FillCellShape(graphics, {0, 0, 20, 10}, {FILL_RECT, 3, RED});
    FillCellShape(graphics, {0, 0, 20, 10}, {FILL_RECT, 0, RED});
    FillCellShape(graphics, {0, 0, 20, 10}, {FILL_NONE, 3, RED});
    const auto paths = graphics.Only<FillPathCall>();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].path, MakeRoundRectPath({0, 0, 20, 10}, 3));
    EXPECT_EQ(graphics.Only<FillRectCall>(),
              (std::vector<FillRectCall>{{{RED}, {0, 0, 20, 10}, SmoothingMode::None}}));
}

TEST(DrawCell, RectFillIsRoundedByTheBorderRadiiEvenWithoutBorderLines) {
    RecordingGraphics graphics;
    CellStyle style;
    style.fill = {FILL_RECT, 9, RED}; // the fill's own radius is not used here
    style.border.radiusTopLeft = 1;
    style.border.radiusTopRight = 2;
    style.border.radiusBottomRight = 3;
    style.border.radiusBottomLeft = 4;
    DrawCell(graphics, {0, 0, 20, 10}, style);
    const auto paths = graphics.Only<FillPathCall>();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].path, MakeRoundRectPath4({0, 0, 20, 10}, 1, 2, 3, 4));
    EXPECT_TRUE(graphics.Only<LineCall>().empty());
}

TEST(DrawCell, CircleFillIgnoresTheBorderRadii) {
    RecordingGraphics graphics;
    CellStyle style;
    style.fill = {FILL_CIRCLE, 10, BLUE};
    style.border.radiusTopLeft = 5;
    DrawCell(graphics, {0, 0, 40, 30}, style);
    EXPECT_EQ(graphics.Only<FillEllipseCall>().size(), 1u);
    EXPECT_TRUE(graphics.Only<FillPathCall>().empty());
}

} // namespace
