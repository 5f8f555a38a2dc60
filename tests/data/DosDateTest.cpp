#include "data/DosDate.h"

#include "data/CalendarRules.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct PackCase {
    const char* name;
    int day, month, year;
    std::uint16_t packed;
    int yearBack;
};

const PackCase PACK_CASES[] = {
    {"WomensDay2015", 8, 3, 2015, 0x4668, 2015},          {"FirstPackableDay", 1, 1, 1980, 33, 1980},
    {"LastDayBefore1980", 31, 12, 1979, 0, 1980},         {"EarliestHolidayYear", 1, 1, 1962, 0, 1980},
    {"NonexistentFebruary31", 31, 2, 2015, 0x465F, 2015}, {"YearFieldWraps2108", 1, 1, 2108, 33, 1980},
    {"LastDayBeforeWrap", 31, 12, 2107, 0xFF9F, 2107},
};

class PackTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackTest, PacksAndReadsYearBack) {
    const PackCase& c = GetParam();
    const CDosDate date(c.day, c.month, c.year);
    EXPECT_EQ(date.Value(), c.packed);
    EXPECT_EQ(date.GetYear(), c.yearBack);
}

INSTANTIATE_TEST_SUITE_P(DosDate, PackTest, testing::ValuesIn(PACK_CASES), CaseName());

TEST(DosDate, DefaultIsZeroAndStoresTwoZeroBytes) {
    const CDosDate date;
    EXPECT_EQ(date.Value(), 0);
    EXPECT_EQ(date.Store(), (std::array<std::uint8_t, 2>{0, 0}));
}

TEST(DosDate, StoresLeastSignificantByteFirstAndLoadsBack) {
    const CDosDate date(8, 3, 2015);
    EXPECT_EQ(date.Store(), (std::array<std::uint8_t, 2>{0x68, 0x46}));
    CDosDate loaded;
    loaded.Load(date.Store());
    EXPECT_EQ(loaded, date);
}

TEST(DosDate, OrdersChronologicallyWithin1980To2107) {
    EXPECT_LT(CDosDate(31, 12, 2014), CDosDate(1, 1, 2015));
    EXPECT_LT(CDosDate(30, 4, 2015), CDosDate(1, 5, 2015));
    EXPECT_EQ(CDosDate(3, 1, 1975), CDosDate(5, 5, 1978));
}

// 2000 and 1900 are the header's own compile-time checks; here the other steps of the leap rule.
TEST(CalendarRules, DaysInMonth) {
    EXPECT_EQ(DaysInMonth(2015, 2), 28);
    EXPECT_EQ(DaysInMonth(2016, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2400, 2), 29);
    EXPECT_EQ(DaysInMonth(3000, 2), 28);
    const int expected[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(DaysInMonth(2015, month), expected[month - 1]) << month;
}

// Dates the header's compile-time checks do not pin, at the ends of the program's range and in the months
// before March, which the method counts in the year before.
TEST(CalendarRules, WeekdayOfKnownDates) {
    EXPECT_EQ(WeekdayOf(1900, 1, 1), MONDAY);
    EXPECT_EQ(WeekdayOf(3000, 12, 31), WEDNESDAY);
    EXPECT_EQ(WeekdayOf(2024, 2, 29), THURSDAY);
    EXPECT_EQ(WeekdayOf(2000, 2, 29), TUESDAY);
}

// Walks every day from 1 January 1899 (a Sunday) to 3000 and checks the weekday steps by one each day.
TEST(CalendarRules, WeekdayAdvancesByOneEveryDayFrom1899To3000) {
    int expected = SUNDAY;
    for (int year = 1899; year <= 3000; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                ASSERT_EQ(WeekdayOf(year, month, day), expected) << day << '.' << month << '.' << year;
                expected = expected % 7 + 1;
            }
        }
    }
}

} // namespace
