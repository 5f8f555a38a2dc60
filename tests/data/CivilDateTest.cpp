#include "data/CivilDate.h"

#include <gtest/gtest.h>

namespace {

// Walking every day of the accepted years one by one must agree with the day number, the month
// lengths and the weekday rule the month grid uses.
TEST(CivilDate, DayNumbersWalkEveryDayOf1900To3000) {
    CivilDate date{CivilDate::MIN_YEAR, 1, 1};
    std::int32_t number = DayNumberOf(date);
    EXPECT_EQ(number, -25567);
    while (date.year <= CivilDate::MAX_YEAR) {
        ASSERT_EQ(DayNumberOf(date), number);
        ASSERT_EQ(DateOfDayNumber(number), date);
        ASSERT_EQ(WeekdayOfDayNumber(number), WeekdayOf(date.year, date.month, date.day));
        ++number;
        if (++date.day > DaysInMonth(date.year, date.month)) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
    }
}

TEST(CivilDate, AddDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        CivilDate from;
        int days;
        CivilDate to;
    };
    const Case cases[] = {
        {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{2025, 12, 31}, 1, {2026, 1, 1}},
        {{2026, 1, 1}, -1, {2025, 12, 31}},
        {{1900, 1, 1}, 401 * 365 + 97, {2301, 1, 1}},
        {{3000, 12, 31}, 0, {3000, 12, 31}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddDays(c.from, c.days), c.to) << c.from.year << '-' << c.from.month << '-' << c.from.day;
}

TEST(CivilDate, ValidityAndRangeLength) {
    EXPECT_TRUE(IsValidDate({2024, 2, 29}));
    EXPECT_FALSE(IsValidDate({2023, 2, 29}));
    EXPECT_FALSE(IsValidDate({1899, 12, 31}));
    EXPECT_FALSE(IsValidDate({3001, 1, 1}));
    EXPECT_FALSE(IsValidDate({2026, 13, 1}));
    EXPECT_FALSE(IsValidDate({2026, 4, 0}));
    EXPECT_EQ(DaysIn({{2026, 1, 1}, {2026, 12, 31}}), 365);
    EXPECT_EQ(DaysIn({{2026, 3, 15}, {2026, 3, 15}}), 1);
    EXPECT_EQ(DaysIn({{2026, 3, 16}, {2026, 3, 15}}), 0);
}

} // namespace
