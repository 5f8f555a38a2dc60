#include "roster/ShiftHours.h"

#include "data/CivilDate.h"

#include <gtest/gtest.h>

namespace {

Shift MakeShift(int start, int length, int breakMinutes = 0, std::optional<int> breakStart = std::nullopt) {
    return {"X", start, length, breakMinutes, breakStart};
}

// Paid minutes by calendar date and night window: a shift over midnight, a 24-hour one, breaks centred on
// the midpoint or placed, breaks that fall at night or over midnight.
TEST(ShiftHours, SplitByDateAndNight) {
    const std::int32_t day = DayNumberOf({2026, 3, 31});
    const struct {
        const char* name;
        Shift shift;
        std::vector<ShiftHoursOnDate> expected;
    } cases[] = {
        {"day", MakeShift(480, 720), {{day, 720, 0}}},
        {"day, one-hour break at the midpoint", MakeShift(480, 720, 60), {{day, 660, 0}}},
        {"night over midnight", MakeShift(1200, 720), {{day, 240, 120}, {day + 1, 480, 360}}},
        {"24 hours", MakeShift(480, 1440), {{day, 960, 120}, {day + 1, 480, 360}}},
        // Centred on 20:00: 19:00-21:00, before the night.
        {"24 hours, two-hour break", MakeShift(480, 1440, 120), {{day, 840, 120}, {day + 1, 480, 360}}},
        // 02:00-03:00 of the next date, at night.
        {"24 hours, break placed at night",
         MakeShift(480, 1440, 60, 120),
         {{day, 960, 120}, {day + 1, 420, 300}}},
        // Centred on midnight: 23:30-00:30 takes half an hour from each date.
        {"night, break over midnight", MakeShift(1200, 480, 60, 1410), {{day, 210, 90}, {day + 1, 210, 210}}},
        {"ends at midnight", MakeShift(0, 1440), {{day, 1440, 480}}},
        {"night only", MakeShift(1320, 480), {{day, 120, 120}, {day + 1, 360, 360}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitShiftByDate(c.shift, day), c.expected) << c.name;
}

TEST(ShiftHours, DatesBeforeTheEpochSplitAsAfter) {
    const std::int32_t day = DayNumberOf({1950, 12, 31});
    ASSERT_LT(day, 0);
    const std::vector<ShiftHoursOnDate> expected = {{day, 240, 120}, {day + 1, 480, 360}};
    EXPECT_EQ(SplitShiftByDate(MakeShift(1200, 720), day), expected);
}

} // namespace
