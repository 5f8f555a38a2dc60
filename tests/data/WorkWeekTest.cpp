#include "data/WorkWeek.h"

#include <gtest/gtest.h>

namespace {

// Sunday first, as the holiday file's weekday kinds.
TEST(WorkWeek, OnlySaturdayAndSundayOffIsTheFiveDayWeek) {
    const struct {
        WeekendDays weekend;
        bool fiveDay;
        const char* words; // the start of the warning; empty when there is none
    } cases[] = {
        {{true, false, false, false, false, false, true}, true, ""},
        {{true, false, false, false, false, false, false}, false, "Six-day week: "}, // SAT=0
        {{false, false, false, false, false, false, true}, false, "Six-day week: "}, // SUN=0
        {{false, false, false, false, false, false, false}, false, "The weekly days off are not"},
        {{true, true, false, false, false, false, true}, false, "The weekly days off are not"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FollowsFiveDayWeek(c.weekend), c.fiveDay);
        const std::string warning = ScheduleHoursWarning(c.weekend);
        EXPECT_TRUE(warning.starts_with(c.words)) << warning;
        EXPECT_EQ(warning.empty(), c.fiveDay);
        if (!c.fiveDay) {
            EXPECT_NE(warning.find("not the legal norm"), std::string::npos) << warning;
        }
    }
}

} // namespace
