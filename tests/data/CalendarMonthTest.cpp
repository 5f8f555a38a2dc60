#include "data/CalendarMonth.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    const char* name;
    int month, year;
    int leadDays;
    int prevYear, prevMonth, firstPrevDay;
    int nextYear, nextMonth;
    int trailDays;
};

const LayoutCase LAYOUT_CASES[] = {
    {"January2015Thursday", 1, 2015, 3, 2014, 12, 29, 2015, 2, 8},
    {"February2015Sunday", 2, 2015, 6, 2015, 1, 26, 2015, 3, 8},
    {"March2015Sunday", 3, 2015, 6, 2015, 2, 23, 2015, 4, 5},
    {"June2015MondayStartsSecondRow", 6, 2015, 7, 2015, 5, 25, 2015, 7, 5},
    {"December2015Tuesday", 12, 2015, 1, 2015, 11, 30, 2016, 1, 10},
    {"February2010Monday28Days", 2, 2010, 7, 2010, 1, 25, 2010, 3, 7},
    {"January1900", 1, 1900, 7, 1899, 12, 25, 1900, 2, 4},
};

class MonthLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MonthLayoutTest, LaysOutSixWeeks) {
    const LayoutCase& c = GetParam();
    CCalendarMonth month;
    ASSERT_TRUE(month.SetMonth(c.month, c.year));
    EXPECT_EQ(month.LeadDays(), c.leadDays);
    EXPECT_EQ(month.PrevYear(), c.prevYear);
    EXPECT_EQ(month.PrevMonth(), c.prevMonth);
    EXPECT_EQ(month.FirstPrevDay(), c.firstPrevDay);
    EXPECT_EQ(month.NextYear(), c.nextYear);
    EXPECT_EQ(month.NextMonth(), c.nextMonth);
    EXPECT_EQ(month.TrailDays(), c.trailDays);
}

INSTANTIATE_TEST_SUITE_P(CalendarMonth, MonthLayoutTest, testing::ValuesIn(LAYOUT_CASES), CaseName());

TEST(CalendarMonth, RejectsMonthOrYearOutOfRangeAndChangesNothing) {
    CCalendarMonth month;
    ASSERT_TRUE(month.SetMonth(5, 2015));
    month.AddOffDay({2015, 5, 1});
    EXPECT_FALSE(month.SetMonth(13, 2015));
    EXPECT_FALSE(month.SetMonth(0, 2015));
    EXPECT_FALSE(month.SetMonth(1, 3001));
    EXPECT_FALSE(month.SetMonth(1, 1899));
    EXPECT_EQ(month.Month(), 5);
    EXPECT_EQ(month.OffDays().size(), 1u);
}

TEST(CalendarMonth, SetMonthEmptiesListsButKeepsWeekend) {
    CCalendarMonth month;
    month.AddRegularDayOff(5);
    month.AddShortDay({2015, 1, 2});
    ASSERT_TRUE(month.SetMonth(1, 2015));
    EXPECT_TRUE(month.ShortDays().empty());
    EXPECT_EQ(month.RegularDaysOff()[5], 1);
}

// May 2015 with Saturday and Sunday off: 1 May is a Friday, 2 May a Saturday, 3 May a Sunday.
class MayWeekendTest : public testing::Test {
protected:
    void SetUp() override {
        month.SetMonth(5, 2015);
        month.SetWeekend({0, 0, 0, 0, 0, 1, 1});
    }
    bool Off(int day) const { return month.IsDayOff(month.ColumnOf(day), day); }
    CCalendarMonth month;
};

TEST_F(MayWeekendTest, ListEntriesThatChangeNothing) {
    month.AddWorkDay({2015, 5, 6});   // "+" on a Wednesday
    month.AddOffDay({2015, 5, 3});    // "-" on a Sunday
    month.AddShortDay({2015, 5, 10}); // "!" on a Sunday
    EXPECT_FALSE(Off(6));
    EXPECT_TRUE(Off(3));
    EXPECT_TRUE(Off(10));
    CalendarTotals totals;
    month.ComputeTotals(totals);
    EXPECT_EQ(totals.shortDays, 0);
}

TEST_F(MayWeekendTest, DayKinds) {
    month.AddOffDay({2015, 5, 1});
    month.AddWorkDay({2015, 5, 2});
    month.AddShortDay({2015, 5, 2});
    EXPECT_TRUE(Off(1));
    EXPECT_FALSE(Off(2));
    EXPECT_TRUE(month.IsShortDay(2)); // a transferred Saturday can be shortened
    EXPECT_FALSE(Off(4));
}

TEST_F(MayWeekendTest, DateInBothOffAndWorkListsFollowsItsWeekday) {
    month.AddOffDay({2015, 5, 2});
    month.AddWorkDay({2015, 5, 2});
    month.AddOffDay({2015, 5, 4});
    month.AddWorkDay({2015, 5, 4});
    EXPECT_FALSE(Off(2)); // Saturday: working
    EXPECT_TRUE(Off(4));  // Monday: day off
}

TEST_F(MayWeekendTest, MembershipComparesYearMonthAndDay) {
    month.AddOffDay({2016, 5, 4});
    month.AddOffDay({2015, 6, 4});
    EXPECT_FALSE(Off(4));
}

struct TotalsCase {
    const char* name;
    int month;
    std::vector<DayRef> off, shortened;
    CalendarTotals expected;
};

TEST(CalendarMonth, ComputeTotalsWorkedExamples) {
    const TotalsCase cases[] = {
        {"January2015", 1, {}, {}, {31, 22, 9, 0, 176, 158.4, 105.6}},
        {"January2015Holidays",
         1,
         {{2015, 1, 1}, {2015, 1, 2}},
         {{2015, 1, 30}},
         {31, 20, 11, 1, 159, 143.0, 95.0}},
        {"February2015", 2, {}, {}, {28, 20, 8, 0, 160, 144.0, 96.0}},
    };
    for (const TotalsCase& c : cases) {
        CCalendarMonth month;
        month.SetMonth(c.month, 2015);
        month.SetWeekend({0, 0, 0, 0, 0, 1, 1});
        for (const DayRef& day : c.off)
            month.AddOffDay(day);
        for (const DayRef& day : c.shortened)
            month.AddShortDay(day);
        CalendarTotals t;
        month.ComputeTotals(t);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.calendarDays, c.expected.calendarDays);
        EXPECT_EQ(t.workingDays, c.expected.workingDays);
        EXPECT_EQ(t.daysOff, c.expected.daysOff);
        EXPECT_EQ(t.shortDays, c.expected.shortDays);
        EXPECT_DOUBLE_EQ(t.hours40, c.expected.hours40);
        EXPECT_DOUBLE_EQ(t.hours36, c.expected.hours36);
        EXPECT_DOUBLE_EQ(t.hours24, c.expected.hours24);
    }
}

} // namespace
