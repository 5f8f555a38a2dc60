#include "HeaderMouse.h"

#include "YearSelector.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// A 1200 x 800 window with a 55-pixel print label: print (20, 44, 81, 28), logo (1084, 49, 100, 18),
// band (14, 42, 1178, 32), content (14, 132, 1178, 656), tabs from x 14 and 264, 250 wide; years 2016 to
// 2014 in cells of 40 x 25 ending at x 752 (the right edge of a 758-pixel window would be too narrow for
// the tabs, so the selector is laid out for R = 760 on its own).
constexpr ContentEdges WINDOW{2, 2, 1202, 798};
constexpr float PRINT_LABEL_WIDTH = 55;
constexpr YearRange YEARS{2015, 2010, 2016};

struct Header {
    explicit Header(int mode)
        : layout(LayOutHeader(WINDOW, PRINT_LABEL_WIDTH, static_cast<DisplayMode>(mode))),
          selector(LayOutYearSelector({2, 2, 760, 500}, {40, 25}, YEARS)),
          displayMode(static_cast<DisplayMode>(mode)) {}
    [[nodiscard]] HeaderHitState State(bool withDocument = true) const {
        return {layout, selector, displayMode, withDocument ? std::optional(YEARS.year) : std::nullopt};
    }
    HeaderLayout layout;
    YearSelector selector;
    DisplayMode displayMode;
};

struct ClickCase {
    std::string name;
    int mode;
    bool document;
    PointF at;
    HeaderClick expected;
};

class HeaderClickRules : public testing::TestWithParam<ClickCase> {};

TEST_P(HeaderClickRules, FirstMatchingRuleDecides) {
    const ClickCase& row = GetParam();
    const Header header(row.mode);
    EXPECT_EQ(HitTestHeaderClick(header.State(row.document), row.at.X, row.at.Y), row.expected);
}

using A = HeaderClickAction;
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderClickRules,
    testing::Values(ClickCase{"PrintIcon", 0, true, {21, 50}, {A::Print}},
                    ClickCase{"PrintLabelLastColumn", 0, true, {100.9F, 71.9F}, {A::Print}},
                    ClickCase{"BandRightOfPrint", 0, true, {101, 50}, {A::Nothing}},
                    ClickCase{"PrintWithoutDocument", 0, false, {60, 60}, {A::Print}},
                    ClickCase{"Logo", 0, true, {1084, 49}, {A::OpenWebSite}},
                    ClickCase{"BandLeftOfPrint", 0, true, {15, 50}, {A::Nothing}},
                    ClickCase{"ContentBox", 0, true, {600, 400}, {A::Nothing}},
                    ClickCase{"TabRowOnTheContentBoxTop", 1, true, {100, 132}, {A::Nothing}},
                    ClickCase{"ActiveCalendarTab", 0, true, {100, 100}, {A::Nothing}},
                    ClickCase{"ActiveHoursTab", 1, true, {300, 100}, {A::Nothing}},
                    ClickCase{"InactiveHoursTab", 0, true, {300, 100}, {A::ShowHours}},
                    ClickCase{"InactiveCalendarTab", 1, true, {100, 100}, {A::ShowCalendar}},
                    ClickCase{"InactiveTabTopRowIsAbove", 0, true, {300, 93}, {A::PassToSkin}},
                    ClickCase{"InactiveTabWithoutDocument", 0, false, {300, 100}, {A::PassToSkin}},
                    ClickCase{"ActiveTabWithoutDocument", 0, false, {100, 100}, {A::Nothing}},
                    ClickCase{"LaterYear", 0, true, {712, 110}, {A::SelectYear, 2016}},
                    ClickCase{"EarlierYear", 0, true, {660, 110}, {A::SelectYear, 2014}},
                    ClickCase{"CurrentYearGoesToTheSkin", 0, true, {680, 110}, {A::PassToSkin}},
                    ClickCase{"YearWithoutDocument", 0, false, {712, 110}, {A::PassToSkin}},
                    ClickCase{"TitleArea", 0, true, {600, 20}, {A::PassToSkin}}),
    CaseName{});

TEST(HeaderClickRules, NothingIsHitBeforeTheFirstPaint) {
    const HeaderLayout layout;
    const YearSelector selector;
    const HeaderHitState state{layout, selector, DISPLAY_CALENDAR, 2015};
    for (const PointF at : {PointF{0, 0}, PointF{21, 50}, PointF{600, 400}})
        EXPECT_EQ(HitTestHeaderClick(state, at.X, at.Y).action, A::PassToSkin);
}

struct MoveCase {
    std::string name;
    int mode;
    bool hovering;
    PointF at;
    HeaderMove expected;
};

class HeaderMoveRules : public testing::TestWithParam<MoveCase> {};

TEST_P(HeaderMoveRules, HoverAndCursor) {
    const MoveCase& row = GetParam();
    const Header header(row.mode);
    EXPECT_EQ(TrackHeaderMove(header.State(), row.hovering, row.at.X, row.at.Y), row.expected);
}

using C = HeaderCursor;
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderMoveRules,
    testing::Values(
        // Entering and leaving the print button repaint it once each; staying on or off repaints nothing.
        MoveCase{"OntoPrint", 0, false, {30, 50}, {true, true, C::Hand}},
        MoveCase{"StayOnPrint", 0, true, {31, 50}, {true, false, C::Hand}},
        MoveCase{"OffPrintOntoTheBand", 0, true, {200, 50}, {false, true, C::Arrow}},
        MoveCase{"OffPrintOntoTheTitle", 0, true, {600, 20}, {false, true, C::PassToSkin}},
        MoveCase{"Logo", 0, false, {1100, 55}, {false, false, C::Hand}},
        MoveCase{"ContentBox", 0, false, {600, 400}, {false, false, C::Arrow}},
        MoveCase{"InactiveTab", 0, false, {300, 100}, {false, false, C::Hand}},
        MoveCase{"ActiveTab", 0, false, {100, 100}, {false, false, C::PassToSkin}},
        MoveCase{"InactiveCalendarTab", 1, false, {100, 100}, {false, false, C::Hand}},
        MoveCase{"OtherYear", 0, false, {712, 110}, {false, false, C::Hand}},
        MoveCase{"CurrentYear", 0, false, {680, 110}, {false, false, C::PassToSkin}}),
    CaseName{});

TEST(TruncatedRect, EdgesTowardZero) {
    EXPECT_EQ(TruncatedRect({20.7F, 44.2F, 80.6F, 28}), (IntRect{20, 44, 101, 72}));
}

} // namespace
