/*
 * Checks the painting of a month by recording the drawing calls instead of making pixels.
 * PaintedMonth holds the month, its styles and the recorder; a test first changes the month or a
 * style, then calls Paint or PaintDays, then reads texts, fills and lines from the record. The
 * header is drawn before the days and the days before the body's grid, so many tests find a cell
 * by its position in the record. Day cells are numbered 0 to 41, row by row from the top left,
 * without the header row.
 */
#include "page/MonthPainter.h"

#include "graphics/CellFont.h"
#include "page/ViewMonthStyles.h"
#include "recording/RecordingFonts.h"
#include "recording/RecordingGraphics.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// These repeat the colours that ApplyViewMonthColors sets, and GRID repeats the default grid
// colour of MonthStyles, so a change there fails these tests until the constants follow.
constexpr ARGB TEXT = 0xFF1E1E1E;
constexpr ARGB DAYOFF_TEXT = 0xFFFF0000;
constexpr ARGB NEIGHBOUR_TEXT = 0xFFC8C8C8;
constexpr ARGB HEADER_OFF_TEXT = 0xFFC86464;
constexpr ARGB DAYOFF_FILL = 0xFFFFC8C8;
constexpr ARGB SHORTDAY_FILL = 0xFFFAF0C8;
constexpr ARGB GRID = 0xFFF0F0F0;

// 140 x 70: cells of 20 x 10, the header row at y = 0 and the week rows from y = 10.
constexpr RectF MONTH_RECT{0, 0, 140, 70};
// While every style is visible, day cell i is string CAPTIONS + i of a painting.
constexpr std::size_t CAPTIONS = 7;

// The division is in whole numbers and the + 1 steps over the header row: cell 11 is column 4 of
// the second week, so {80, 20, 20, 10}.
RectF DayCell(int index) {
    return {static_cast<float>(index % 7 * 20), static_cast<float>((index / 7 + 1) * 10), 20, 10};
}

// A month with Saturday and Sunday off, set up as the calendar view does.
struct PaintedMonth {
    explicit PaintedMonth(int monthNumber, int year) : styles(fonts) {
        month.SetMonth(monthNumber, year);
        // The flags run from Monday to Sunday.
        month.SetWeekend({0, 0, 0, 0, 0, 1, 1});
        ApplyViewMonthColors(styles);
        SetMonthDayFonts(styles, fonts, "Arial", 10);
    }

    // Clears the record first, so the strings are those of this painting alone, in drawing order.
    // Its fills and lines stay in graphics for the test to read afterwards.
    std::vector<StringCall> Paint() {
        graphics.Clear();
        DrawMonth(graphics, MONTH_RECT, month, styles);
        return graphics.Only<StringCall>();
    }
    // The day texts alone, after the seven captions.
    std::vector<StringCall> PaintDays() {
        const auto strings = Paint();
        // Skipping a fixed seven needs a visible header; with the header hidden this would drop
        // seven days instead, so such a test must use Paint.
        return {strings.begin() + CAPTIONS, strings.end()};
    }
    // Hands out the style's own font object without ownership, so that tests compare which font
    // was used and not merely its family and size.
    const Font* StyleFont(int id) const { return styles.GetStyle(id)->font.get(); }

    // Must stay declared before styles: members are initialised in this order, and styles is built
    // from fonts.
    RecordingFonts fonts;
    CCalendarMonth month;
    MonthStyles styles;
    RecordingGraphics graphics;
};

// 1 May 2015 is a Friday, so the month begins at cell 4. The days off added are that Friday and
// the Mondays 4 and 11 May; the shortened day is Friday 8 May, cell 11.
PaintedMonth May2015() {
    PaintedMonth painted(5, 2015);
    painted.month.AddOffDay({2015, 5, 1});
    painted.month.AddOffDay({2015, 5, 4});
    painted.month.AddOffDay({2015, 5, 11});
    painted.month.AddShortDay({2015, 5, 8});
    return painted;
}

// Days below 10 are padded with a space: 7 gives " 7" and 27 gives "27".
std::u16string TwoDigits(int day) {
    return {day < 10 ? u' ' : static_cast<char16_t>(u'0' + day / 10), static_cast<char16_t>(u'0' + day % 10)};
}

TEST(DrawMonth, May2015DayTextsCellsAndStyles) {
    PaintedMonth painted = May2015();
    const auto days = painted.PaintDays();
    ASSERT_EQ(days.size(), 42u);

    // P previous month, N next month, W working day, O day off, S shortened day.
    const std::string kinds = "PPPPOOO"
                              "OWWWSOO"
                              "OWWWWOO"
                              "WWWWWOO"
                              "WWWWWOO"
                              "NNNNNNN";
    // Runs parallel to kinds: entry i of both describes cell i. 6 and 7 June are a weekend yet
    // count as N, because a neighbouring month's look wins over a day off.
    const std::vector<int> numbers{27, 28, 29, 30, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                   25, 26, 27, 28, 29, 30, 31, 1,  2,  3,  4,  5,  6,  7};
    const Font* base = painted.StyleFont(MONTH_STYLE_BASE);
    const Font* dayOff = painted.StyleFont(MONTH_STYLE_DAYOFF);
    for (int i = 0; i < 42; ++i) {
        const StringCall& call = days[static_cast<std::size_t>(i)];
        const char kind = kinds[static_cast<std::size_t>(i)];
        SCOPED_TRACE(testing::Message() << "cell " << i << " kind " << kind);
        EXPECT_EQ(call.text, TwoDigits(numbers[static_cast<std::size_t>(i)]));
        EXPECT_EQ(call.layout, DayCell(i));
        EXPECT_EQ(call.format.alignment, StringAlignment::Center);
        EXPECT_EQ(call.format.lineAlignment, StringAlignment::Center);
        // A shortened day differs from a working one by its fill alone. Of the day styles only the
        // day off has a font of its own here, so the others fall back to the base font.
        const ARGB colour = kind == 'O' ? DAYOFF_TEXT : (kind == 'P' || kind == 'N') ? NEIGHBOUR_TEXT : TEXT;
        EXPECT_EQ(call.brush.color, colour);
        EXPECT_EQ(call.font, kind == 'O' ? dayOff : base);
    }
}

TEST(DrawMonth, DayOffAndShortDayCellsAreFilledUnderTheirNumbers) {
    PaintedMonth painted = May2015();
    painted.Paint();
    std::vector<std::pair<ARGB, RectF>> fills;
    for (const FillRectCall& fill : painted.graphics.Only<FillRectCall>())
        fills.emplace_back(fill.brush.color, fill.rect);
    // Days 1, 2, 3, 4 off, 8 short, 9, 10, 11 off, then the weekends.
    ASSERT_GE(fills.size(), 9u);
    // Fills are recorded in cell order: 1 to 4 May are fills 0 to 3, then 8 May, then 9 May in
    // cell 12.
    EXPECT_EQ(fills[0], std::make_pair(DAYOFF_FILL, DayCell(4)));
    EXPECT_EQ(fills[3], std::make_pair(DAYOFF_FILL, DayCell(7)));
    EXPECT_EQ(fills[4], std::make_pair(SHORTDAY_FILL, DayCell(11)));
    EXPECT_EQ(fills[5], std::make_pair(DAYOFF_FILL, DayCell(12)));
    // The last six are 16, 17, 23, 24, 30 and 31 May. Working days, neighbouring months and the
    // header add no fill.
    EXPECT_EQ(fills.size(), 4u + 1u + 3u + 6u);
    for (const FillRectCall& fill : painted.graphics.Only<FillRectCall>())
        EXPECT_EQ(fill.smoothing, SmoothingMode::None);
}

TEST(DrawMonth, HeaderFirstThenCellsThenBodyGridOverThem) {
    PaintedMonth painted = May2015();
    painted.Paint();
    const auto& calls = painted.graphics.Calls();
    std::vector<std::size_t> headerLines, captions, dayTexts, bodyLines;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // A line call does not say which grid it belongs to, so lines are told apart by whether a
        // caption has been drawn yet. A header line drawn after the captions would be counted with
        // the body and fail the totals below.
        if (std::holds_alternative<LineCall>(calls[i]))
            (captions.empty() ? headerLines : bodyLines).push_back(i);
        if (std::holds_alternative<StringCall>(calls[i]))
            (captions.size() < CAPTIONS ? captions : dayTexts).push_back(i);
    }
    ASSERT_EQ(headerLines.size(), 10u); // six column lines and the frame
    ASSERT_EQ(captions.size(), CAPTIONS);
    ASSERT_EQ(dayTexts.size(), 42u);
    ASSERT_EQ(bodyLines.size(), 11u); // five row and six column lines, no frame
    EXPECT_LT(headerLines.back(), captions.front());
    EXPECT_LT(dayTexts.back(), bodyLines.front());

    const auto lines = painted.graphics.Only<LineCall>();
    // The header frame's bottom line lies on the first week row's top; the body's rows start below it.
    EXPECT_EQ(lines[7], (LineCall{{GRID, 1}, {0, 10}, {139, 10}, SmoothingMode::None}));
    EXPECT_EQ(lines[10], (LineCall{{GRID, 1}, {0, 20}, {139, 20}, SmoothingMode::None}));
    EXPECT_EQ(lines[15], (LineCall{{GRID, 1}, {20, 10}, {20, 70}, SmoothingMode::None}));
}

TEST(DrawMonth, BodyFillUnderTheCellsAndBodyBorderOverThem) {
    PaintedMonth painted = May2015();
    CellStyle& body = *painted.styles.GetStyle(MONTH_STYLE_BODY);
    body.fill = {FILL_RECT, 0, 0xFFEEEEEE};
    body.border = {1, 1, 1, 1, 0, 0, 0, 0, 0xFF000001, 0xFF000001, 0xFF000001, 0xFF000001};
    painted.Paint();
    const auto fills = painted.graphics.Only<FillRectCall>();
    ASSERT_FALSE(fills.empty());
    // The body is the six week rows, 60 high from y = 10. As the first fill it lies under the
    // boxes of the days off.
    EXPECT_EQ(fills[0], (FillRectCall{{0xFFEEEEEE}, {0, 10, 140, 60}, SmoothingMode::None}));
    const auto lines = painted.graphics.Only<LineCall>();
    // The border's right side, drawn upwards from y = 70 - 1 at x = 140 - 1, must be the very last
    // line, after the whole grid.
    EXPECT_EQ(lines.back(), (LineCall{{0xFF000001, 1}, {139, 69}, {139, 10}, SmoothingMode::None}));
}

TEST(DrawMonth, WeekendCaptionsUseTheDayOffHeaderStyle) {
    PaintedMonth painted = May2015();
    const auto strings = painted.Paint();
    const std::u16string names[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};
    for (std::size_t c = 0; c < CAPTIONS; ++c) {
        SCOPED_TRACE(c);
        const bool off = c >= 5;
        EXPECT_EQ(strings[c].text, names[c]);
        EXPECT_EQ(strings[c].layout, (RectF{static_cast<float>(c) * 20, 0, 20, 10}));
        EXPECT_EQ(strings[c].brush.color, off ? HEADER_OFF_TEXT : TEXT);
        EXPECT_EQ(strings[c].font, painted.StyleFont(off ? MONTH_STYLE_HEADER_OFF : MONTH_STYLE_HEADER));
    }
}

TEST(DrawMonth, CaptionsFallBackToTheBaseFont) {
    PaintedMonth painted = May2015();
    // Weekday and weekend captions have separate styles, so both fonts must go. The workday style
    // has no font here either, which leaves the base font.
    ReleaseCellFont(*painted.styles.GetStyle(MONTH_STYLE_HEADER));
    ReleaseCellFont(*painted.styles.GetStyle(MONTH_STYLE_HEADER_OFF));
    const auto strings = painted.Paint();
    for (std::size_t c = 0; c < CAPTIONS; ++c)
        EXPECT_EQ(strings[c].font, painted.StyleFont(MONTH_STYLE_BASE)) << c;
}

TEST(DrawMonth, InvisibleHeaderStyleLeavesTheHeaderRowEmpty) {
    PaintedMonth painted = May2015();
    // Hiding this one style removes the Saturday and Sunday captions too, although they are drawn
    // in MONTH_STYLE_HEADER_OFF.
    painted.styles.GetStyle(MONTH_STYLE_HEADER)->visible = false;
    const auto strings = painted.Paint();
    ASSERT_EQ(strings.size(), 42u);
    EXPECT_EQ(strings[0].text, u"27");
}

TEST(DrawMonth, MonthStartingOnMondayShowsAWholePreviousWeekFirst) {
    // 1 June 2015 is a Monday. 25 to 31 May fill the first week row, and 1 June moves down to cell
    // 7.
    PaintedMonth painted(6, 2015);
    const auto days = painted.PaintDays();
    ASSERT_EQ(days.size(), 42u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(days[static_cast<std::size_t>(i)].text, TwoDigits(25 + i));
        EXPECT_EQ(days[static_cast<std::size_t>(i)].brush.color, NEIGHBOUR_TEXT);
    }
    EXPECT_EQ(days[7].text, u" 1");
    EXPECT_EQ(days[7].layout, (RectF{0, 20, 20, 10}));
    EXPECT_EQ(days[7].brush.color, TEXT);
}

TEST(DrawMonth, FebruaryOf28DaysFromMondayShowsNextMonthInTheLastRow) {
    // 1 February 2010 is a Monday too, so it lands in cell 7 and the 28th in cell 7 + 27 = 34,
    // leaving cells 35 to 41 for 1 to 7 March.
    PaintedMonth painted(2, 2010);
    const auto days = painted.PaintDays();
    ASSERT_EQ(days.size(), 42u);
    EXPECT_EQ(days[34].text, u"28");
    for (int i = 35; i < 42; ++i) {
        EXPECT_EQ(days[static_cast<std::size_t>(i)].text, TwoDigits(i - 34));
        EXPECT_EQ(days[static_cast<std::size_t>(i)].brush.color, NEIGHBOUR_TEXT);
        EXPECT_EQ(days[static_cast<std::size_t>(i)].layout, DayCell(i));
    }
}

TEST(DrawMonth, DayBothOffAndShortIsDrawnAsDayOff) {
    PaintedMonth painted = May2015();
    // 1 May is off by its own record and 2 May as a Saturday, so both ways of being off are set
    // against the shortened mark.
    painted.month.AddShortDay({2015, 5, 1});
    painted.month.AddShortDay({2015, 5, 2});
    const auto days = painted.PaintDays();
    EXPECT_EQ(days[4].brush.color, DAYOFF_TEXT);
    EXPECT_EQ(days[5].brush.color, DAYOFF_TEXT);
    for (const FillRectCall& fill : painted.graphics.Only<FillRectCall>()) {
        if (fill.rect == DayCell(4) || fill.rect == DayCell(5)) {
            EXPECT_EQ(fill.brush.color, DAYOFF_FILL);
        }
    }
}

TEST(DrawMonth, InvisiblePreviousMonthStyleLeavesItsCellsEmptyAndKeepsNumbering) {
    PaintedMonth painted = May2015();
    painted.styles.GetStyle(MONTH_STYLE_PREV)->visible = false;
    const auto days = painted.PaintDays();
    // The four April days are gone, 42 - 4 = 38, but 1 May stays in cell 4: a hidden day still
    // takes up its place.
    ASSERT_EQ(days.size(), 38u);
    EXPECT_EQ(days[0].text, u" 1");
    EXPECT_EQ(days[0].layout, DayCell(4));
    EXPECT_EQ(days[37].text, u" 7");
}

TEST(DrawMonth, MarkedDayWithoutItsOwnFontTakesTheWorkdayTextOverItsBox) {
    PaintedMonth painted = May2015();
    ReleaseCellFont(*painted.styles.GetStyle(MONTH_STYLE_DAYOFF));
    const auto days = painted.PaintDays();
    // Not only the font is borrowed: the text also loses the day off's red, while the box keeps
    // its fill.
    EXPECT_EQ(days[4].brush.color, TEXT);
    EXPECT_EQ(days[4].font, painted.StyleFont(MONTH_STYLE_BASE));
    // The box comes first, then the text in the working day's style.
    const auto& calls = painted.graphics.Calls();
    std::size_t fillAt = 0, textAt = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (const auto* fill = std::get_if<FillRectCall>(&calls[i]); fill && fill->rect == DayCell(4))
            fillAt = i;
        if (const auto* text = std::get_if<StringCall>(&calls[i]); text && text->layout == DayCell(4))
            textAt = i;
    }
    EXPECT_LT(fillAt, textAt);
}

TEST(DrawMonth, WorkdayFontIsTheFallbackBeforeTheBaseFont) {
    PaintedMonth painted = May2015();
    // With this font set, the order of choice shows: a day style's own font, then the workday
    // font, then the base font.
    SetCellFont(*painted.styles.GetStyle(MONTH_STYLE_WORKDAY), painted.fonts, "Arial", 14);
    const auto strings = painted.Paint();
    const Font* workday = painted.StyleFont(MONTH_STYLE_WORKDAY);
    EXPECT_EQ(strings[CAPTIONS + 0].font, workday);                               // previous month
    EXPECT_EQ(strings[CAPTIONS + 4].font, painted.StyleFont(MONTH_STYLE_DAYOFF)); // own font
    EXPECT_EQ(strings[CAPTIONS + 11].font, workday);                              // shortened
    EXPECT_EQ(strings[0].font, painted.StyleFont(MONTH_STYLE_HEADER));            // captions unaffected
}

TEST(DrawMonth, PaintingTwiceGivesTheSamePicture) {
    PaintedMonth painted = May2015();
    painted.Paint();
    // This has to be a copy, because the next Paint clears the record. Equal records show that
    // painting leaves nothing behind in the month or the styles that alters the next one.
    const std::vector<RecordedCall> first = painted.graphics.Calls();
    painted.Paint();
    EXPECT_EQ(painted.graphics.Calls(), first);
}

TEST(DrawMonth, UnevenRectangleKeepsFloatCellGeometry) {
    PaintedMonth painted = May2015();
    // DrawMonth is called directly here for another rectangle, so the clearing that Paint does has
    // to be done by hand.
    painted.graphics.Clear();
    DrawMonth(painted.graphics, {3, 5, 100, 50}, painted.month, painted.styles);
    const auto strings = painted.graphics.Only<StringCall>();
    ASSERT_EQ(strings.size(), 49u);
    const float cellWidth = 100.0f / 7;
    const float cellHeight = 50.0f / 7;
    EXPECT_EQ(strings[3].layout, (RectF{3 + 3 * 100.0f / 7, 5, cellWidth, cellHeight}));
    // Cell 41 is column 6 of the sixth week, the seventh row counting the header, so its corner is
    // near (88.71, 47.86): positions are not rounded to whole units.
    EXPECT_EQ(strings[CAPTIONS + 41].layout,
              (RectF{3 + 6 * cellWidth, 5 + 6 * cellHeight, cellWidth, cellHeight}));
}

} // namespace
