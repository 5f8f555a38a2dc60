#include "roster/RosterBalance.h"

#include "roster/RosterPattern.h"
#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t HOUR = 60;

Roster MakeRoster(const char* pattern, CivilDate start, std::initializer_list<const char*> shifts = {}) {
    Roster roster;
    roster.cycle = ParsePattern(pattern).codes;
    roster.start = start;
    for (const Shift& shift : DefaultShifts())
        roster.SetShift(shift);
    for (const char* text : shifts)
        roster.SetShift(*ParseShift(text).shift);
    return roster;
}

const BalanceRow& RowOf(const RosterBalance& balance, const std::string& label) {
    for (const BalanceRow& row : balance.rows) {
        if (row.label == label)
            return row;
    }
    throw std::runtime_error("no row " + label);
}

constexpr DateRange Q1_2026{{2026, 1, 1}, {2026, 3, 31}};
constexpr DateRange YEAR_2026{{2026, 1, 1}, {2026, 12, 31}};

// The figures of 2026 at a 40-hour week, computed by hand from the law and the published calendar (monthly
// norms 120, 152, 168, 175, 151, 167, 184, 168, 176, 176, 159, 176): hours by the date they fall on, night
// 22:00-06:00, public holiday hours by date, the norm less the absent days' working hours, and overtime
// less the holiday hours paid double.
TEST(RosterBalance, FiguresOf2026) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const RosterCalendar calendar(doc.Calendar());
    const struct {
        const char* name;
        Roster roster;
        BalanceRequest request;
        const char* label;
        std::int32_t shifts;
        std::int64_t hours, night, holiday, norm, overtime;
    } cases[] = {
        // The night shift of 31 March gives 4 hours to the quarter; 1-8 January, 23 February, 8 March.
        {"Д Н О В, quarter",
         MakeRoster("Д Н О В", {2026, 1, 1}),
         {Q1_2026, {}, 40, Accounting::Quarter},
         "2026-Q1",
         46,
         544,
         178,
         60,
         440,
         44},
        {"Д Д В В with a break, quarter",
         MakeRoster("2/2", {2026, 1, 1}, {"Д=08:00-20:00/1"}),
         {Q1_2026, {}, 40, Accounting::Quarter},
         "2026-Q1",
         46,
         506,
         0,
         55,
         440,
         11},
        // The shift of 31 December gives 16 hours to 2026: 140 hours of overtime, past the limit.
        {"С В В В, year",
         MakeRoster("1/3", {2026, 1, 1}),
         {YEAR_2026, {}, 40, Accounting::Year},
         "2026",
         92,
         2200,
         730,
         88,
         1972,
         140},
        {"С В В В with a two-hour break, year",
         MakeRoster("1/3", {2026, 1, 1}, {"С=08:00-08:00/2"}),
         {YEAR_2026, {}, 40, Accounting::Year},
         "2026",
         92,
         2016,
         730,
         80,
         1972,
         0},
        // Leave 02.02-15.02: the norm loses the calendar's 80 hours, the shifts starting then are not worked.
        {"Д Н О В, quarter, leave",
         MakeRoster("Д Н О В", {2026, 1, 1}),
         {Q1_2026, {{{2026, 2, 2}, {2026, 2, 15}}}, 40, Accounting::Quarter},
         "2026-Q1",
         38,
         448,
         146,
         60,
         360,
         28},
        {"Д Н О В, January alone",
         MakeRoster("Д Н О В", {2026, 1, 1}),
         {Q1_2026, {}, 40, Accounting::Month},
         "2026-01",
         16,
         192,
         64,
         48,
         120,
         24},
        {"Д Н О В, 36-hour week",
         MakeRoster("Д Н О В", {2026, 1, 1}),
         {Q1_2026, {}, 36, Accounting::Quarter},
         "2026-Q1",
         46,
         544,
         178,
         60,
         396,
         88},
    };
    for (const auto& c : cases) {
        const RosterBalance balance = CountRoster(c.roster, calendar, c.request);
        const BalanceRow& row = RowOf(balance, c.label);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(row.shifts, c.shifts);
        EXPECT_EQ(row.minutes, c.hours * HOUR);
        EXPECT_EQ(row.nightMinutes, c.night * HOUR);
        EXPECT_EQ(row.holidayMinutes, c.holiday * HOUR);
        EXPECT_EQ(row.normMinutes, c.norm * HOUR);
        ASSERT_TRUE(row.overtimeMinutes);
        EXPECT_EQ(*row.overtimeMinutes, c.overtime * HOUR);
    }
}

// The monthly rows under quarterly accounting: the norms of the published calendar, no overtime of their own,
// and the quarter's row after its last month.
TEST(RosterBalance, MonthsInsideTheAccountingPeriod) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const RosterBalance balance = CountRoster(MakeRoster("1/3", {2026, 1, 1}), RosterCalendar(doc.Calendar()),
                                              {YEAR_2026, {}, 40, Accounting::Quarter});
    std::vector<std::string> labels;
    std::vector<std::int64_t> monthNorms;
    for (const BalanceRow& row : balance.rows) {
        labels.push_back(row.label);
        if (!row.accountingPeriod) {
            monthNorms.push_back(row.normMinutes / HOUR);
            EXPECT_FALSE(row.overtimeMinutes) << row.label;
        }
    }
    EXPECT_EQ(monthNorms,
              (std::vector<std::int64_t>{120, 152, 168, 175, 151, 167, 184, 168, 176, 176, 159, 176}));
    ASSERT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels[3], "2026-Q1");
    EXPECT_EQ(labels[15], "2026-Q4");
}

// A year's 45 hours beyond the norm with 36 of them on public holidays, paid double already, leave 9.
TEST(RosterBalance, HolidayHoursAreNotOvertimeAgain) {
    EXPECT_EQ(OvertimeMinutes(45 * HOUR, 36 * HOUR), 9 * HOUR);
    EXPECT_EQ(OvertimeMinutes(10 * HOUR, 36 * HOUR), 0);
    EXPECT_EQ(OvertimeMinutes(-20 * HOUR, 0), 0);
}

// The year's overtime past 120 hours, a roster that plans overtime and two shifts in a row are warned of.
TEST(RosterBalance, Warnings) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const RosterCalendar calendar(doc.Calendar());
    const RosterBalance overLimit =
        CountRoster(MakeRoster("1/3", {2026, 1, 1}), calendar, {YEAR_2026, {}, 40, Accounting::Year});
    ASSERT_EQ(overLimit.yearsOverLimit.size(), 1u);
    EXPECT_EQ(overLimit.yearsOverLimit[0].minutes, 140 * HOUR);
    const auto warnings = BalanceWarnings(overLimit);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("2026 140 h"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("140 hours, more than the 120"), std::string::npos) << warnings[1];

    // Within the norm: nothing to say.
    const RosterBalance within = CountRoster(MakeRoster("1/3", {2026, 1, 1}, {"С=08:00-08:00/2"}), calendar,
                                             {YEAR_2026, {}, 40, Accounting::Year});
    EXPECT_TRUE(BalanceWarnings(within).empty());

    // Two 24-hour shifts on two days: the second starts as the first ends.
    const RosterBalance inARow = CountRoster(MakeRoster("С С В В В В В В В В В В", {2026, 1, 1}), calendar,
                                             {Q1_2026, {}, 40, Accounting::Quarter});
    ASSERT_TRUE(inARow.shiftsInARow);
    EXPECT_EQ(inARow.shiftsInARow->first, (CivilDate{2026, 1, 1}));
    EXPECT_EQ(inARow.shiftsInARow->second, (CivilDate{2026, 1, 2}));
    EXPECT_EQ(inARow.shiftsInARow->count, 8);
    const auto rowWarnings = BalanceWarnings(inARow);
    ASSERT_EQ(rowWarnings.size(), 1u);
    EXPECT_NE(rowWarnings[0].find("01.01.2026 and the shift of 02.01.2026, and 7 times more"),
              std::string::npos)
        << rowWarnings[0];
    // Д then Н: twelve hours' rest between, not in a row.
    EXPECT_FALSE(
        CountRoster(MakeRoster("Д Н О В", {2026, 1, 1}), calendar, {Q1_2026, {}, 40, Accounting::Month})
            .shiftsInARow);
}

// The shift of the day before the period gives its hours after midnight; days before the start have none.
TEST(RosterBalance, EdgesOfThePeriodAndTheStart) {
    const CCalendarDoc doc(ShippedSetup(2027));
    const RosterCalendar calendar(doc.Calendar());
    const RosterBalance next = CountRoster(MakeRoster("1/3", {2026, 1, 1}), calendar,
                                           {{{2027, 1, 1}, {2027, 1, 31}}, {}, 40, Accounting::Month});
    // 31.12.2026 gives 8 holiday hours to 1 January; then shifts on 4, 8, ..., 28 January.
    EXPECT_EQ(RowOf(next, "2027-01").shifts, 7);
    EXPECT_EQ(RowOf(next, "2027-01").minutes, (8 + 7 * 24) * HOUR);
    const RosterBalance late =
        CountRoster(MakeRoster("1/3", {2026, 3, 31}), calendar, {Q1_2026, {}, 40, Accounting::Month});
    EXPECT_EQ(RowOf(late, "2026-01").minutes, 0);
    EXPECT_EQ(RowOf(late, "2026-03").shifts, 1);
    EXPECT_EQ(RowOf(late, "2026-03").minutes, 16 * HOUR);
}

// Each date holds the paid time falling on it, so the days of a month sum to its row; the grids show what
// each day is: a shift, one on a public holiday, an absence, a day off, nothing before the start.
TEST(RosterBalance, DaysHoldTheirOwnHours) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const RosterCalendar calendar(doc.Calendar());
    const Roster roster = MakeRoster("Д Н О В", {2026, 1, 1});
    const BalanceRequest request{Q1_2026, {{{2026, 2, 2}, {2026, 2, 15}}}, 40, Accounting::Month};
    const RosterBalance balance = CountRoster(roster, calendar, request);
    const struct {
        CivilDate date;
        std::int32_t shifts;
        std::int64_t hours, night, holiday;
        RosterDayState state;
    } cases[] = {
        {{2026, 1, 1}, 1, 12, 0, 12, RosterDayState::HolidayShift},
        // The night shift of the 2nd: 20:00-24:00 here, 00:00-08:00 on the 3rd.
        {{2026, 1, 2}, 1, 4, 2, 4, RosterDayState::HolidayShift},
        {{2026, 1, 3}, 0, 8, 6, 8, RosterDayState::DayOff},
        {{2026, 1, 9}, 1, 12, 0, 0, RosterDayState::Shift},
        {{2026, 2, 2}, 0, 0, 0, 0, RosterDayState::Absent},
        {{2026, 2, 18}, 1, 12, 0, 0, RosterDayState::Shift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DayNumberOf(c.date));
        const DayFigures* figures = balance.days.On(DayNumberOf(c.date));
        ASSERT_NE(figures, nullptr);
        EXPECT_EQ(figures->shifts, c.shifts);
        EXPECT_EQ(figures->minutes, c.hours * HOUR);
        EXPECT_EQ(figures->nightMinutes, c.night * HOUR);
        EXPECT_EQ(figures->holidayMinutes, c.holiday * HOUR);
        EXPECT_EQ(DayStateOf(roster, calendar, request.absences, DayNumberOf(c.date)), c.state);
    }
    EXPECT_EQ(balance.days.On(DayNumberOf({2025, 12, 31})), nullptr);
    EXPECT_EQ(balance.days.On(DayNumberOf({2026, 4, 1})), nullptr);
    EXPECT_EQ(DayStateOf(roster, calendar, {}, DayNumberOf({2025, 12, 31})), RosterDayState::None);
    std::int64_t january = 0;
    for (int day = 1; day <= 31; ++day)
        january += balance.days.On(DayNumberOf({2026, 1, day}))->minutes;
    EXPECT_EQ(january, RowOf(balance, "2026-01").minutes);
}

// A region's own public holidays count as holiday hours when the region is chosen.
TEST(RosterBalance, RegionalHolidays) {
    const CCalendarDoc federal(ShippedSetup(2026));
    const CCalendarDoc tatarstan(ShippedRegionSetup("RU-TA", 2026));
    const Roster roster = MakeRoster("1/3", {2026, 3, 20});
    const BalanceRequest request{{{2026, 3, 1}, {2026, 3, 31}}, {}, 40, Accounting::Month};
    EXPECT_EQ(
        RowOf(CountRoster(roster, RosterCalendar(federal.Calendar()), request), "2026-03").holidayMinutes, 0);
    const RosterBalance balance = CountRoster(roster, RosterCalendar(tatarstan.Calendar()), request);
    const BalanceRow& regional = RowOf(balance, "2026-03");
    EXPECT_EQ(regional.holidayMinutes, 16 * HOUR); // 20 March, Ураза-байрам, 08:00-24:00
    EXPECT_EQ(regional.normMinutes, (168 - 8 - 1) * HOUR);
}

} // namespace
