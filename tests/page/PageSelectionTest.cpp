#include "page/PageSelection.h"

#include "data/CalendarTotals.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr int YEAR = 2024; // a leap year: 29 February and a Monday on 1 January

enum Act { PRESS, SHIFT_PRESS, DRAG, RELEASE, KEY, SHIFT_KEY, CLEAR };

struct Step {
    Act act;
    CivilDate day{};
    SelectionKey key = SelectionKey::Left;
};

Step Press(int month, int day) {
    return {PRESS, {YEAR, month, day}};
}
Step ShiftPress(int month, int day) {
    return {SHIFT_PRESS, {YEAR, month, day}};
}
Step Drag(int month, int day) {
    return {DRAG, {YEAR, month, day}};
}
Step Key(SelectionKey key) {
    return {KEY, {}, key};
}
Step ShiftKey(SelectionKey key) {
    return {SHIFT_KEY, {}, key};
}

SelectionStep Apply(PageSelection& selection, const Step& step, DisplayMode mode) {
    switch (step.act) {
    case PRESS:
    case SHIFT_PRESS:
        return mode == DISPLAY_CALENDAR ? selection.PressDay(step.day, step.act == SHIFT_PRESS)
                                        : selection.PressRow(step.day.day, step.act == SHIFT_PRESS);
    case DRAG:
        return selection.DragTo(step.day);
    case RELEASE:
        return {selection.Release(), false, false};
    case KEY:
    case SHIFT_KEY:
        return selection.Key(step.key, step.act == SHIFT_KEY, mode, YEAR);
    case CLEAR:
        return {selection.Clear(), false, false};
    }
    return {};
}

DateRange Days(int fromMonth, int fromDay, int toMonth, int toDay) {
    return {{YEAR, fromMonth, fromDay}, {YEAR, toMonth, toDay}};
}

struct DayCase {
    const char* what;
    std::vector<Step> steps;
    std::optional<DateRange> days;
    std::optional<CivilDate> cursor;
    bool lastHandled = true;
};

const DayCase DAY_CASES[] = {
    {"a click selects its day", {Press(3, 5)}, Days(3, 5, 3, 5), CivilDate{YEAR, 3, 5}},
    {"a drag backwards runs from the later day",
     {Press(3, 10), Drag(3, 4)},
     Days(3, 4, 3, 10),
     CivilDate{YEAR, 3, 4}},
    {"a drag after the release is no drag",
     {Press(3, 10), {RELEASE}, Drag(3, 20)},
     Days(3, 10, 3, 10),
     CivilDate{YEAR, 3, 10},
     false},
    {"Shift+click reaches from the anchor",
     {Press(3, 10), {RELEASE}, ShiftPress(3, 1)},
     Days(3, 1, 3, 10),
     CivilDate{YEAR, 3, 1}},
    {"Shift+click twice keeps the first anchor",
     {Press(3, 10), ShiftPress(3, 1), ShiftPress(3, 20)},
     Days(3, 10, 3, 20),
     CivilDate{YEAR, 3, 20}},
    {"Shift+click without a selection is a click",
     {ShiftPress(6, 1)},
     Days(6, 1, 6, 1),
     CivilDate{YEAR, 6, 1}},
    {"an arrow before any cursor starts from 1 January",
     {Key(SelectionKey::Right)},
     std::nullopt,
     CivilDate{YEAR, 1, 2}},
    {"an arrow moves the cursor, not the selection",
     {Press(3, 5), Key(SelectionKey::Down)},
     Days(3, 5, 3, 5),
     CivilDate{YEAR, 3, 12}},
    {"Shift+arrows extend from the anchor",
     {Press(3, 5), ShiftKey(SelectionKey::Down), ShiftKey(SelectionKey::Left)},
     Days(3, 5, 3, 11),
     CivilDate{YEAR, 3, 11}},
    {"Shift+arrow without a selection starts at the cursor",
     {Press(3, 5), {CLEAR}, ShiftKey(SelectionKey::Right)},
     Days(3, 5, 3, 6),
     CivilDate{YEAR, 3, 6}},
    {"Shift+arrow back over the anchor turns the range",
     {Press(3, 5), ShiftKey(SelectionKey::Up)},
     Days(2, 27, 3, 5),
     CivilDate{YEAR, 2, 27}},
    {"Down stops on the year's last day",
     {Press(12, 30), Key(SelectionKey::Down)},
     Days(12, 30, 12, 30),
     CivilDate{YEAR, 12, 31}},
    {"Up stops on the year's first day",
     {Press(1, 3), ShiftKey(SelectionKey::Up)},
     Days(1, 1, 1, 3),
     CivilDate{YEAR, 1, 1}},
    {"Space selects the cursor's day alone",
     {Press(3, 5), ShiftPress(3, 9), Key(SelectionKey::Right), Key(SelectionKey::Space)},
     Days(3, 10, 3, 10),
     CivilDate{YEAR, 3, 10}},
    {"Shift+Space is not the selection's",
     {Press(3, 5), ShiftKey(SelectionKey::Space)},
     Days(3, 5, 3, 5),
     CivilDate{YEAR, 3, 5},
     false},
    {"Space before any cursor selects nothing", {Key(SelectionKey::Space)}, std::nullopt, std::nullopt},
    {"Ctrl+A the whole year, extended from 1 January",
     {Press(3, 5), Key(SelectionKey::All), ShiftKey(SelectionKey::Right)},
     Days(1, 1, 3, 6),
     CivilDate{YEAR, 3, 6}},
    {"letting go keeps the cursor", {Press(3, 5), {CLEAR}}, std::nullopt, CivilDate{YEAR, 3, 5}},
    {"a month on keeps the day",
     {Press(3, 5), Key(SelectionKey::NextMonth)},
     Days(3, 5, 3, 5),
     CivilDate{YEAR, 4, 5}},
    {"a month on from the 31st ends on a shorter month's last day",
     {Press(1, 31), Key(SelectionKey::NextMonth), Key(SelectionKey::NextMonth)},
     Days(1, 31, 1, 31),
     CivilDate{YEAR, 3, 29}},
    {"a month back from 31 March reaches 29 February",
     {Press(3, 31), Key(SelectionKey::PreviousMonth)},
     Days(3, 31, 3, 31),
     CivilDate{YEAR, 2, 29}},
    {"Shift and a month extend from the anchor",
     {Press(3, 5), ShiftKey(SelectionKey::NextMonth), ShiftKey(SelectionKey::NextMonth)},
     Days(3, 5, 5, 5),
     CivilDate{YEAR, 5, 5}},
    {"a month before any cursor starts from 1 January",
     {Key(SelectionKey::NextMonth)},
     std::nullopt,
     CivilDate{YEAR, 2, 1}},
    {"a month back in January stops on the year's first day",
     {Press(1, 20), Key(SelectionKey::PreviousMonth)},
     Days(1, 20, 1, 20),
     CivilDate{YEAR, 1, 1}},
    {"a month on in December stops on the year's last day",
     {Press(12, 10), ShiftKey(SelectionKey::NextMonth)},
     Days(12, 10, 12, 31),
     CivilDate{YEAR, 12, 31}},
};

TEST(PageSelection, DaysByPointerAndKeyboard) {
    for (const DayCase& c : DAY_CASES) {
        SCOPED_TRACE(c.what);
        PageSelection selection;
        SelectionStep last;
        for (const Step& step : c.steps)
            last = Apply(selection, step, DISPLAY_CALENDAR);
        EXPECT_EQ(selection.Days(), c.days);
        EXPECT_EQ(selection.DayCursor(), c.cursor);
        EXPECT_EQ(last.handled, c.lastHandled);
    }
}

TEST(PageSelection, TableRows) {
    using enum SelectionKey;
    constexpr int LAST = TOTALS_ROW_COUNT - 1;
    const auto row = [](int r) { return Step{PRESS, {YEAR, 1, r}}; };
    const auto shiftRow = [](int r) { return Step{SHIFT_PRESS, {YEAR, 1, r}}; };
    using Rows = PageSelection::RowRange;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::optional<Rows> rows;
        int cursor;
        bool lastHandled = true;
    };
    const Case cases[] = {
        {"a click selects its row", {row(3)}, Rows{3, 3}, 3},
        {"Shift+click reaches from the anchor", {row(7), shiftRow(3), shiftRow(9)}, Rows{7, 9}, 9},
        {"Down before any cursor starts from the first row", {Key(Down)}, std::nullopt, 1},
        {"Shift+Down without a selection starts at the cursor",
         {ShiftKey(Down), ShiftKey(Down)},
         Rows{0, 2},
         2},
        {"Up stops on the first row", {row(0), ShiftKey(Up)}, Rows{0, 0}, 0},
        {"Down stops on the last row", {row(LAST), Key(Down)}, Rows{LAST, LAST}, LAST},
        {"Left and Right are not the table's", {row(4), Key(Left)}, Rows{4, 4}, 4, false},
        {"nor is a month's step", {row(4), ShiftKey(NextMonth)}, Rows{4, 4}, 4, false},
        {"Space selects the cursor's row alone", {row(2), shiftRow(6), Key(Up), Key(Space)}, Rows{5, 5}, 5},
        {"Ctrl+A every row", {row(4), Key(All)}, Rows{0, LAST}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageSelection selection;
        SelectionStep last;
        for (const Step& step : c.steps)
            last = Apply(selection, step, DISPLAY_HOURS);
        EXPECT_EQ(selection.Rows(), c.rows);
        EXPECT_EQ(selection.RowCursor(), c.cursor);
        EXPECT_EQ(last.handled, c.lastHandled);
    }
}

TEST(PageSelection, TellsOnlyWhatChanged) {
    PageSelection selection;
    const SelectionStep first = selection.PressDay({YEAR, 3, 5}, false);
    EXPECT_TRUE(first.selection);
    EXPECT_FALSE(first.cursor); // a click's cursor is not announced: the pointer is where the user looks
    EXPECT_FALSE(selection.PressDay({YEAR, 3, 5}, false).selection);
    const SelectionStep arrow = selection.Key(SelectionKey::Right, false, DISPLAY_CALENDAR, YEAR);
    EXPECT_TRUE(arrow.cursor);
    EXPECT_FALSE(arrow.selection);
    EXPECT_TRUE(selection.Clear());
    EXPECT_FALSE(selection.Clear());
    EXPECT_FALSE(selection.Dragging()); // letting go ends a drag too
}

TEST(PageSelection, WhereTheKeyboardStarts) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int shown;
        CivilDate today;
        CivilDate cursor;
        int item;
    };
    const Case cases[] = {
        {"today in the shown year", {}, YEAR, {YEAR, 2, 1}, {YEAR, 2, 1}, 31},
        {"today in another year: 1 January", {}, YEAR, {2030, 2, 1}, {YEAR, 1, 1}, 0},
        {"the selection's first day before today",
         {Key(SelectionKey::All)},
         YEAR,
         {YEAR, 2, 1},
         {YEAR, 1, 1},
         0},
        {"a selection of another year: today",
         {Key(SelectionKey::All)},
         2025,
         {2025, 2, 1},
         {2025, 2, 1},
         31},
        {"a cursor in the shown year stays", {Press(12, 31)}, YEAR, {YEAR, 2, 1}, {YEAR, 12, 31}, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageSelection selection;
        for (const Step& step : c.steps)
            Apply(selection, step, DISPLAY_CALENDAR);
        selection.StartCursor(c.shown, c.today);
        EXPECT_EQ(selection.DayCursor(), c.cursor);
        EXPECT_EQ(selection.CursorItem(DISPLAY_CALENDAR, c.shown), c.item);
        EXPECT_EQ(selection.CursorItem(DISPLAY_CALENDAR, c.shown + 1), -1);
        EXPECT_EQ(selection.CursorItem(DISPLAY_HOURS, c.shown), 0); // the rows' cursor on the first row
    }
}

TEST(PageSelection, CursorFollowsTheShownYear) {
    struct Case {
        CivilDate pressed;
        int shown;
        std::optional<CivilDate> cursor; // none: it stays
    };
    const Case cases[] = {
        {{YEAR, 3, 1}, 2025, CivilDate{2025, 3, 1}},
        {{YEAR, 2, 29}, 2023, CivilDate{2023, 2, 28}},
        {{YEAR, 2, 29}, YEAR, std::nullopt},
    };
    for (const Case& c : cases) {
        PageSelection selection;
        selection.PressDay(c.pressed, false);
        EXPECT_EQ(selection.FollowYear(c.shown), c.cursor.has_value());
        EXPECT_EQ(selection.DayCursor(), c.cursor.value_or(c.pressed));
        EXPECT_EQ(selection.Days(), (DateRange{c.pressed, c.pressed})); // the selection stays where it was
    }
}

} // namespace
