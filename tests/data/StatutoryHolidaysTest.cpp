#include "data/StatutoryHolidays.h"

#include "data/HolidayFile.h"
#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

// The law's list as in force each year: the New Year holidays grew from two days to five (2005) and to
// eight (2013); 7 November and 12 December gave way to 4 November in 2005.
TEST(StatutoryHolidays, FollowTheListInForceInEachYear) {
    const struct {
        CivilDate date;
        bool holiday;
    } cases[] = {
        {{2027, 1, 1}, true},   {{2027, 1, 8}, true},   {{2027, 1, 9}, false},   {{2027, 2, 23}, true},
        {{2027, 3, 8}, true},   {{2027, 5, 1}, true},   {{2027, 5, 2}, false},   {{2027, 5, 9}, true},
        {{2027, 6, 12}, true},  {{2027, 11, 4}, true},  {{2027, 12, 31}, false}, {{2012, 1, 6}, false},
        {{2012, 1, 5}, true},   {{2012, 1, 7}, true},   {{2012, 11, 4}, true},   {{2004, 11, 7}, true},
        {{2004, 11, 4}, false}, {{2004, 12, 12}, true}, {{2004, 5, 2}, true},    {{2004, 1, 3}, false},
        {{2001, 1, 1}, false},  {{3000, 6, 12}, true},  {{2013, 1, 6}, true},    {{2013, 1, 8}, true},
        {{2013, 1, 9}, false},  {{2005, 1, 5}, true},   {{2005, 1, 6}, false},   {{2005, 11, 4}, true},
        {{2005, 11, 7}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsStatutoryHoliday(c.date), c.holiday)
            << c.date.day << "." << c.date.month << "." << c.date.year;
}

TEST(StatutoryHolidays, CountsThoseInARange) {
    const struct {
        DateRange range;
        std::int32_t count;
    } cases[] = {
        {{{2027, 1, 1}, {2027, 12, 31}}, 14},
        {{{2012, 1, 1}, {2012, 12, 31}}, 12},
        {{{2013, 1, 1}, {2013, 1, 10}}, 8}, // the first year of the eight January days
        {{{2012, 1, 1}, {2012, 1, 10}}, 6},
        {{{2003, 1, 1}, {2003, 12, 31}}, 11},
        {{{2001, 1, 1}, {2001, 12, 31}}, 0},
        {{{2026, 12, 30}, {2027, 1, 3}}, 3}, // across the year's end
        {{{2026, 3, 15}, {2026, 6, 30}}, 3}, // 1 and 9 May, 12 June
        {{{2027, 1, 8}, {2027, 1, 8}}, 1},   // one day
        {{{2027, 1, 9}, {2027, 2, 22}}, 0},  // between them
        {{{2027, 3, 1}, {2027, 2, 1}}, 0},   // reversed: empty
        {{{2000, 1, 1}, {2010, 12, 31}}, 3 * 11 + 6 * 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountStatutoryHolidays(c.range), c.count) << c.range.from.year << ".." << c.range.to.year;
}

// Only a year the holiday file knows nothing of awaits its decree; the document marks its holidays.
TEST(StatutoryHolidays, AwaitTheDecreeOnlyInAYearWithoutData) {
    const CCalendarDoc shipped(ShippedSetup(2026));
    EXPECT_FALSE(shipped.Calendar().AwaitsDecree({2026, 1, 7}));
    EXPECT_TRUE(shipped.Calendar().AwaitsDecree({2031, 1, 7}));
    EXPECT_FALSE(shipped.Calendar().AwaitsDecree({2031, 1, 9}));

    CCalendarDoc doc(ShippedSetup(2031));
    doc.SetYear(2031);
    int awaited = 0;
    for (const CCalendarMonth& month : doc.Months()) {
        for (int day = 1; day <= month.DaysInMonth(); ++day)
            awaited += month.AwaitsDecree(day) ? 1 : 0;
    }
    EXPECT_EQ(awaited, 14);
    EXPECT_TRUE(doc.Months()[1].AwaitsDecree(23));
    // The counts still take them as their weekdays: 7 January 2031 is a Tuesday, a working day.
    EXPECT_EQ(doc.Calendar().Days().Classify({2031, 1, 7}), DayKind::Work);
    doc.SetYear(2026);
    for (const CCalendarMonth& month : doc.Months())
        EXPECT_TRUE(month.AwaitedDays().empty());
}

} // namespace
