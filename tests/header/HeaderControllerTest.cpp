#include "HeaderController.h"

#include "YearSelector.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// A 1200 x 800 window with a 55-pixel print label: print (20, 44, 81, 28), logo (1084, 49, 100, 18),
// band (14, 42, 1178, 32), region (152, 45, 260, 26), week (424, 45, 190, 26), content (14, 132, 1178, 656),
// tabs from x 14 and 264, 250 wide; years 2016 to 2012 in cells of 40 x 25 from x 752 leftwards, rows 99.5 to
// 124.5 (the selector is laid out for R = 760 on its own). The caption buttons stand in the title row.
constexpr ContentEdges WINDOW{2, 2, 1202, 798};
constexpr float PRINT_LABEL_WIDTH = 55;
constexpr YearRange YEARS{2015, 2010, 2016};
constexpr CaptionRects CAPTIONS{{1120, 6, 1146, 30}, {1146, 6, 1172, 30}, {1172, 6, 1198, 30}};
// Where the note's action would be painted.
constexpr RectF NOTE_ACTION{700.4F, 48.6F, 130.3F, 18};

struct Scene {
    int mode = DISPLAY_CALENDAR;
    bool document = true;
    bool noteAction = false;
};

HeaderController MakeHeader(const Scene& setup) {
    const auto mode = static_cast<DisplayMode>(setup.mode);
    PaintedHeader painted{LayOutHeader(WINDOW, PRINT_LABEL_WIDTH, mode),
                          LayOutYearSelector({2, 2, 760, 500}, {40, 25}, YEARS)};
    if (setup.noteAction)
        painted.layout.noteAction = NOTE_ACTION;
    HeaderController header([mode] { return mode; });
    header.SetPainted(std::move(painted));
    header.SetCaptionButtons(CAPTIONS);
    header.SetDocumentYear(setup.document ? std::optional(YEARS.year) : std::nullopt);
    return header;
}

using E = HeaderElement;
using A = HeaderAction;
using C = HeaderCursor;

struct PointCase {
    std::string name;
    Scene setup;
    IntPoint at;
    HeaderHit hit;
    HeaderCommand click;
    C cursor;
};

class HeaderPoints : public testing::TestWithParam<PointCase> {};

// The hit test, the press and the cursor of one point: the cursor always tells what a press does.
TEST_P(HeaderPoints, HitClickAndCursor) {
    const PointCase& row = GetParam();
    HeaderController header = MakeHeader(row.setup);
    EXPECT_EQ(header.HitTest(row.at), row.hit);
    EXPECT_EQ(header.Click(row.at), row.click);
    EXPECT_EQ(header.Move(row.at).cursor, row.cursor);
}

const Scene HOURS{DISPLAY_HOURS};
const Scene NO_DOCUMENT{DISPLAY_CALENDAR, false};
const Scene WITH_ACTION{DISPLAY_CALENDAR, true, true};
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderPoints,
    testing::Values(
        PointCase{"PrintIcon", {}, {21, 50}, {E::Print}, {A::Print}, C::Hand},
        PointCase{"PrintLastPixel", {}, {100, 71}, {E::Print}, {A::Print}, C::Hand},
        PointCase{"BandRightOfPrint", {}, {101, 50}, {std::nullopt, 0, true}, {A::None}, C::Arrow},
        PointCase{"BandLeftOfPrint", {}, {15, 50}, {std::nullopt, 0, true}, {A::None}, C::Arrow},
        PointCase{"PrintWithoutDocument", NO_DOCUMENT, {60, 60}, {E::Print}, {A::Print}, C::Hand},
        PointCase{"Logo", {}, {1084, 49}, {E::Logo}, {A::OpenWebSite}, C::Hand},
        PointCase{"NoteAction", WITH_ACTION, {765, 57}, {E::LoadCalendar}, {A::LoadCalendar}, C::Hand},
        PointCase{"NoNoteActionIsTheBand", {}, {765, 57}, {std::nullopt, 0, true}, {A::None}, C::Arrow},
        // The drop-downs take their own presses; their labels leave them to the window, which swallows them.
        PointCase{"RegionLabel", {}, {160, 55}, {E::Region}, {A::None}, C::Arrow},
        PointCase{"WeekLabel", {}, {430, 55}, {E::Week}, {A::None}, C::Arrow},
        PointCase{"BandBetweenTheDropDowns", {}, {418, 55}, {std::nullopt, 0, true}, {A::None}, C::Arrow},
        PointCase{"ContentBox", {}, {600, 400}, {std::nullopt, 0, true}, {A::None}, C::Arrow},
        // The tabs are painted over the content box's top edge.
        PointCase{
            "InactiveTabOverTheContentBox", HOURS, {100, 132}, {E::CalendarTab}, {A::ShowCalendar}, C::Hand},
        PointCase{"ContentBoxBelowTheTab", HOURS, {100, 133}, {std::nullopt, 0, true}, {A::None}, C::Arrow},
        PointCase{"ActiveCalendarTab", {}, {100, 100}, {E::CalendarTab}, {A::None}, C::Arrow},
        PointCase{"ActiveHoursTab", HOURS, {300, 100}, {E::HoursTab}, {A::None}, C::Arrow},
        PointCase{"InactiveHoursTab", {}, {300, 100}, {E::HoursTab}, {A::ShowHours}, C::Hand},
        PointCase{"InactiveCalendarTab", HOURS, {100, 100}, {E::CalendarTab}, {A::ShowCalendar}, C::Hand},
        PointCase{"AboveTheInactiveTab", {}, {300, 93}, {}, {A::PassToSkin}, C::PassToSkin},
        PointCase{"InactiveTabWithoutDocument",
                  NO_DOCUMENT,
                  {300, 100},
                  {E::HoursTab},
                  {A::PassToSkin},
                  C::PassToSkin},
        PointCase{"ActiveTabWithoutDocument", NO_DOCUMENT, {100, 100}, {E::CalendarTab}, {A::None}, C::Arrow},
        PointCase{"LaterYear", {}, {712, 110}, {E::Years, 2016}, {A::SelectYear, 2016}, C::Hand},
        PointCase{"EarlierYear", {}, {660, 110}, {E::Years, 2014}, {A::SelectYear, 2014}, C::Hand},
        PointCase{
            "CurrentYearDragsTheWindow", {}, {680, 110}, {E::Years, 2015}, {A::PassToSkin}, C::PassToSkin},
        PointCase{
            "YearWithoutDocument", NO_DOCUMENT, {712, 110}, {E::Years, 2016}, {A::PassToSkin}, C::PassToSkin},
        // The cells' rows run from 99.5 to 124.5: pixel rows 100 to 124.
        PointCase{"AboveTheYears", {}, {712, 99}, {}, {A::PassToSkin}, C::PassToSkin},
        PointCase{"YearsLastRow", {}, {712, 124}, {E::Years, 2016}, {A::SelectYear, 2016}, C::Hand},
        PointCase{"CloseButtonIsTheSkins", {}, {1180, 10}, {E::Close}, {A::PassToSkin}, C::PassToSkin},
        PointCase{"TitleArea", {}, {600, 20}, {}, {A::PassToSkin}, C::PassToSkin}),
    CaseName{});

TEST(HeaderController, AsksTheDocumentForTheShownMode) {
    DisplayMode shown = DISPLAY_CALENDAR;
    HeaderController header([&shown] { return shown; });
    header.SetPainted({LayOutHeader(WINDOW, PRINT_LABEL_WIDTH, DISPLAY_CALENDAR), std::nullopt});
    header.SetDocumentYear(YEARS.year);
    EXPECT_EQ(header.Activate(E::HoursTab).action, A::ShowHours);
    shown = DISPLAY_HOURS; // switched elsewhere (a key, a command line): the header knows without being told
    EXPECT_EQ(header.Mode(), DISPLAY_HOURS);
    EXPECT_EQ(header.Activate(E::HoursTab).action, A::None);
    EXPECT_EQ(header.Activate(E::CalendarTab).action, A::ShowCalendar);
}

TEST(HeaderController, NothingIsHitBeforeTheFirstPaint) {
    HeaderController header;
    header.SetDocumentYear(2015);
    for (const IntPoint at : {IntPoint{0, 0}, IntPoint{21, 50}, IntPoint{600, 400}}) {
        EXPECT_EQ(header.HitTest(at), HeaderHit{});
        EXPECT_EQ(header.Click(at).action, A::PassToSkin);
    }
}

// The rectangle told to assistive technology is the one the mouse hits: every pixel inside it hits the
// element, the pixels around it do not. Fractional edges are where two roundings used to part.
TEST(HeaderController, ElementRectIsWhatTheHitTestHits) {
    const HeaderController header = MakeHeader(WITH_ACTION);
    struct Row {
        HeaderElement element;
        std::int32_t year;
    };
    for (const Row row : {Row{E::Print, 0}, Row{E::Logo, 0}, Row{E::LoadCalendar, 0}, Row{E::HoursTab, 0},
                          Row{E::Years, 2013}, Row{E::Years, 2016}, Row{E::Minimize, 0}}) {
        const IntRect r = header.ElementRect(row.element, row.year);
        ASSERT_GT(r.Width(), 0) << static_cast<int>(row.element);
        const HeaderHit inside{row.element, row.year};
        for (const IntPoint at : {IntPoint{r.left, r.top}, IntPoint{r.right - 1, r.bottom - 1}})
            EXPECT_EQ(header.HitTest(at), inside)
                << static_cast<int>(row.element) << " " << at.x << "," << at.y;
        for (const IntPoint at : {IntPoint{r.left - 1, r.top}, IntPoint{r.right, r.bottom - 1},
                                  IntPoint{r.left, r.top - 1}, IntPoint{r.right - 1, r.bottom}})
            EXPECT_NE(header.HitTest(at), inside)
                << static_cast<int>(row.element) << " " << at.x << "," << at.y;
    }
    EXPECT_EQ(header.ElementRect(E::LoadCalendar), (IntRect{700, 49, 831, 67}));
    EXPECT_EQ(header.ElementRect(E::Years, 2011), IntRect{}); // no cell
}

// Cells of a fractional width share their edges: each pixel of the row belongs to exactly one year, the
// one whose rectangle holds it.
TEST(HeaderController, YearCellsTileTheRow) {
    PaintedHeader painted{LayOutHeader(WINDOW, PRINT_LABEL_WIDTH, DISPLAY_CALENDAR),
                          LayOutYearSelector({2, 2, 1000, 500}, {37.3F, 24.6F}, {2015, 2000, 2030})};
    const YearSelector selector = *painted.selector;
    HeaderController header;
    header.SetPainted(std::move(painted));
    header.SetDocumentYear(2015);
    ASSERT_GE(selector.years.size(), 5U);
    const IntRect leftmost = header.ElementRect(E::Years, selector.years.back());
    const IntRect rightmost = header.ElementRect(E::Years, selector.years.front());
    const int y = (leftmost.top + leftmost.bottom) / 2;
    for (int x = leftmost.left; x < rightmost.right; ++x) {
        const HeaderHit hit = header.HitTest({x, y});
        ASSERT_EQ(hit.element, E::Years) << x;
        const IntRect cell = header.ElementRect(E::Years, hit.year);
        EXPECT_TRUE(cell.left <= x && x < cell.right) << x;
    }
}

struct TabCase {
    std::string name;
    Scene setup;
    std::optional<HeaderElement> from;
    bool forward;
    HeaderElement expected;
};

class HeaderTabOrder : public testing::TestWithParam<TabCase> {};

TEST_P(HeaderTabOrder, VisitsTheElementsShownNow) {
    const TabCase& row = GetParam();
    EXPECT_EQ(MakeHeader(row.setup).Next(row.from, row.forward), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderTabOrder,
    testing::Values(TabCase{"FirstTab", {}, std::nullopt, true, E::CalendarTab},
                    TabCase{"FirstShiftTab", {}, std::nullopt, false, E::Close},
                    TabCase{"TabsToYears", {}, E::HoursTab, true, E::Years},
                    TabCase{"NoYearsWithoutDocument", NO_DOCUMENT, E::HoursTab, true, E::Print},
                    TabCase{"BackOverMissingYears", NO_DOCUMENT, E::Print, false, E::HoursTab},
                    TabCase{"PrintToRegion", {}, E::Print, true, E::Region},
                    TabCase{"RegionToWeek", {}, E::Region, true, E::Week},
                    TabCase{"WeekSkipsAbsentAction", {}, E::Week, true, E::Logo},
                    TabCase{"BackFromLogoToWeek", {}, E::Logo, false, E::Week},
                    TabCase{"BackFromWeekToRegion", {}, E::Week, false, E::Region},
                    TabCase{"WeekToTheAction", WITH_ACTION, E::Week, true, E::LoadCalendar},
                    TabCase{"BackToTheAction", WITH_ACTION, E::Logo, false, E::LoadCalendar},
                    TabCase{"WrapsForward", {}, E::Close, true, E::CalendarTab},
                    TabCase{"WrapsBack", {}, E::CalendarTab, false, E::Close}),
    CaseName{});

TEST(HeaderController, ActivateAsksForTheElementsAction) {
    const struct {
        Scene setup;
        HeaderElement element;
        std::int32_t year;
        HeaderCommand expected;
    } cases[] = {
        {{}, E::CalendarTab, 0, {A::None}}, // the active tab
        {{}, E::HoursTab, 0, {A::ShowHours}},
        {HOURS, E::CalendarTab, 0, {A::ShowCalendar}},
        {NO_DOCUMENT, E::HoursTab, 0, {A::None}},
        {{}, E::Years, 2013, {A::SelectYear, 2013}},
        {NO_DOCUMENT, E::Years, 2013, {A::None}},
        {{}, E::Print, 0, {A::Print}},
        {{}, E::Region, 0, {A::OpenRegion}},
        {{}, E::Week, 0, {A::OpenWeek}},
        {{}, E::LoadCalendar, 0, {A::LoadCalendar}},
        {{}, E::Logo, 0, {A::OpenWebSite}},
        {{}, E::Minimize, 0, {A::Minimize}},
        {{}, E::Maximize, 0, {A::ToggleMaximize}},
        {{}, E::Close, 0, {A::Close}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeHeader(c.setup).Activate(c.element, c.year), c.expected) << static_cast<int>(c.element);
}

TEST(HeaderController, PrintHoverChangesOnEnteringAndLeaving) {
    HeaderController header = MakeHeader({});
    EXPECT_TRUE(header.Move({30, 50}).repaintPrint);
    EXPECT_TRUE(header.PrintHover());
    EXPECT_FALSE(header.Move({31, 50}).repaintPrint);
    EXPECT_TRUE(header.Move({200, 50}).repaintPrint);
    EXPECT_FALSE(header.PrintHover());
    EXPECT_FALSE(header.Move({600, 20}).repaintPrint);
    EXPECT_FALSE(header.Leave());
    header.Move({30, 50});
    EXPECT_TRUE(header.Leave());
    EXPECT_FALSE(header.PrintHover());
}

TEST(HeaderController, FocusAndKeys) {
    HeaderController header = MakeHeader({});
    EXPECT_EQ(header.Key(HeaderKey::Activate), HeaderKeyResult{}); // no focus yet

    // A year without a cell gives way to the document's year.
    header.SetFocus(E::Years, 1999);
    EXPECT_EQ(header.FocusYear(), 2015);
    EXPECT_TRUE(header.RingShown());
    EXPECT_EQ(header.Key(HeaderKey::Right), (HeaderKeyResult{true, true, {}}));
    EXPECT_EQ(header.FocusYear(), 2016);
    // The last shown year: the key is taken, the focus stays.
    EXPECT_EQ(header.Key(HeaderKey::Right), (HeaderKeyResult{true, false, {}}));
    EXPECT_EQ(header.FocusYear(), 2016);
    EXPECT_EQ(header.Key(HeaderKey::Activate), (HeaderKeyResult{true, false, {A::SelectYear, 2016}}));

    // The focus follows the shown year while that year has a cell.
    EXPECT_TRUE(header.FollowYear(2012));
    EXPECT_EQ(header.FocusYear(), 2012);
    EXPECT_EQ(header.Key(HeaderKey::Left), (HeaderKeyResult{true, false, {}}));
    EXPECT_FALSE(header.FollowYear(2030));
    EXPECT_EQ(header.FocusYear(), 2012);

    // A click hides the ring; Enter brings it back.
    EXPECT_TRUE(header.HideRing());
    EXPECT_FALSE(header.HideRing());
    header.SetFocus(E::Print);
    header.HideRing();
    EXPECT_EQ(header.Key(HeaderKey::Left), HeaderKeyResult{}); // the arrows are the years' only
    EXPECT_FALSE(header.FollowYear(2013));
    EXPECT_EQ(header.Key(HeaderKey::Activate), (HeaderKeyResult{true, false, {A::Print}}));
    EXPECT_TRUE(header.RingShown());

    // The drop-downs draw their own focus.
    header.SetFocus(E::Region);
    EXPECT_FALSE(header.RingShown());
    header.SetFocus(E::Week);
    EXPECT_FALSE(header.RingShown());
    header.ClearFocus();
    EXPECT_EQ(header.Focus(), std::nullopt);
}

} // namespace
