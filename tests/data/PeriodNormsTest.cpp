#include "data/PeriodNorms.h"

#include "data/HolidayFile.h"
#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

// January 2030 begins on a Tuesday: 23 weekdays, two of them holidays, two Saturdays made working,
// two shortened days (a Friday and one of those Saturdays).
constexpr const char* FIXTURE =
    "-01.01.2030\n!04.01.2030\n+05.01.2030\n-07.01.2030\n+12.01.2030\n!12.01.2030\n";
constexpr DateRange JANUARY_2030{{2030, 1, 1}, {2030, 1, 31}};

DayClassifier FixtureDays() {
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(FIXTURE, list, kinds);
    return DayClassifier(list, kinds);
}

PeriodNorms Norms(int calendar, int working, int off, int shortened) {
    return {calendar, working, off, shortened};
}

struct PeriodCase {
    const char* name;
    DateRange period;
    std::vector<DateRange> exceptions;
    PeriodNorms expected;
};

TEST(PeriodNorms, CountsDaysOfPeriodsWithoutTheirExceptions) {
    const DayClassifier days = FixtureDays();
    const PeriodCase cases[] = {
        {"working day", {{2030, 1, 2}, {2030, 1, 2}}, {}, Norms(1, 1, 0, 0)},
        {"holiday", {{2030, 1, 1}, {2030, 1, 1}}, {}, Norms(1, 0, 1, 0)},
        {"shortened day", {{2030, 1, 4}, {2030, 1, 4}}, {}, Norms(1, 1, 0, 1)},
        {"transferred working day", {{2030, 1, 5}, {2030, 1, 5}}, {}, Norms(1, 1, 0, 0)},
        {"weekly day off", {{2030, 1, 6}, {2030, 1, 6}}, {}, Norms(1, 0, 1, 0)},
        {"whole month", JANUARY_2030, {}, Norms(31, 23, 8, 2)},
        {"reversed period", {{2030, 1, 2}, {2030, 1, 1}}, {}, Norms(0, 0, 0, 0)},
        {"exception inside", JANUARY_2030, {{{2030, 1, 14}, {2030, 1, 18}}}, Norms(26, 18, 8, 2)},
        {"overlapping exceptions count once",
         JANUARY_2030,
         {{{2030, 1, 16}, {2030, 1, 20}}, {{2030, 1, 14}, {2030, 1, 18}}, {{2030, 1, 15}, {2030, 1, 15}}},
         Norms(24, 18, 6, 2)},
        {"an exception inside another counts once",
         JANUARY_2030,
         {{{2030, 1, 14}, {2030, 1, 18}}, {{2030, 1, 15}, {2030, 1, 16}}, {{2030, 1, 20}, {2030, 1, 20}}},
         Norms(25, 18, 7, 2)},
        {"exception outside", JANUARY_2030, {{{2030, 2, 1}, {2030, 2, 28}}}, Norms(31, 23, 8, 2)},
        {"exception over the start", JANUARY_2030, {{{2029, 12, 25}, {2030, 1, 2}}}, Norms(29, 22, 7, 2)},
        {"exception over everything", JANUARY_2030, {{{2029, 1, 1}, {2031, 1, 1}}}, Norms(0, 0, 0, 0)},
        {"reversed exception takes nothing",
         JANUARY_2030,
         {{{2030, 1, 20}, {2030, 1, 10}}},
         Norms(31, 23, 8, 2)},
        {"years without records keep the weekly days off",
         {{2031, 1, 1}, {2031, 12, 31}},
         {},
         Norms(365, 261, 104, 0)},
    };
    for (const PeriodCase& c : cases)
        EXPECT_EQ(ComputePeriodNorms(days, c.period, c.exceptions), c.expected) << c.name;
}

TEST(PeriodNorms, HoursAreExactTenthsForEveryWeekLength) {
    const PeriodNorms january = Norms(31, 23, 8, 2);
    const std::pair<int, std::int64_t> cases[] = {{40, 1820}, {39, 1774}, {36, 1636}, {33, 1498}, {30, 1360},
                                                  {24, 1084}, {20, 900},  {4, 168},   {1, 42}};
    for (const auto& [week, tenths] : cases)
        EXPECT_EQ(HoursTenths(january, week), tenths) << week;
    // A day of a 39-hour week is 7.8 hours; a shortened one 6.8.
    EXPECT_EQ(HoursTenths(Norms(1, 1, 0, 0), 39), 78);
    EXPECT_EQ(HoursTenths(Norms(1, 1, 0, 1), 39), 68);
    // Under five hours a week the hour's cut would leave less than nothing: the day counts no hours.
    for (const int week : {5, 4, 1})
        EXPECT_EQ(HoursTenths(Norms(1, 1, 0, 1), week), 0) << week;

    const std::pair<std::int64_t, const char*> texts[] = {
        {17734, "1773.4"}, {0, "0.0"}, {5, "0.5"}, {-5, "-0.5"}, {5256, "525.6"}};
    for (const auto& [tenths, text] : texts)
        EXPECT_EQ(TenthsText(tenths), text);
    EXPECT_EQ(TenthsText(5256, ','), "525,6");
}

// Every row of every shipped year equals the days of its dates taken one at a time, and the period
// over New Year follows each year's own records.
TEST(PeriodNorms, TableRowsAreSumsOfSingleDaysOnShippedData) {
    const CCalendarDoc doc(ShippedSetup(2015));
    const DayClassifier& days = doc.Calendar().Days();
    for (int year = doc.MinYear(); year <= doc.MaxYear(); ++year) {
        for (int row = 0; row < TOTALS_ROW_COUNT; ++row) {
            const DateRange range = TotalsRowRange(year, row);
            PeriodNorms sum;
            for (CivilDate day = range.from; day <= range.to; day = AddDays(day, 1))
                sum += ComputePeriodNorms(days, {day, day});
            ASSERT_EQ(ComputePeriodNorms(days, range), sum) << year << " row " << row;
        }
    }
    EXPECT_EQ(ComputePeriodNorms(days, {{2025, 12, 29}, {2026, 1, 12}}), Norms(15, 3, 12, 0));
    EXPECT_EQ(TotalsRowRange(2024, ROW_Q1), (DateRange{{2024, 1, 1}, {2024, 3, 31}}));
    EXPECT_EQ(TotalsRowRange(2024, 1), (DateRange{{2024, 2, 1}, {2024, 2, 29}}));
}

// 40, 36 and 24 hours come out as the table has always shown them, including the quarters.
TEST(PeriodNorms, TableFormKeepsTheThreeWeeks) {
    const CCalendarDoc doc(ShippedSetup(2015));
    const CalendarTotals year =
        ToCalendarTotals(ComputePeriodNorms(doc.Calendar().Days(), TotalsRowRange(2015, ROW_YEAR)));
    EXPECT_EQ(year.workingDays, 247);
    EXPECT_EQ(year.shortDays, 5);
    EXPECT_EQ(year.hours40, 1971.0);
    EXPECT_EQ(year.hours36, 1773.4);
    EXPECT_EQ(year.hours24, 1180.6);
}

} // namespace
