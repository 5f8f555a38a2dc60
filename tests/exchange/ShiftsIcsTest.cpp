#include "exchange/ShiftsIcs.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <memory>

namespace {

IcsSettings Settings(std::string key) {
    return {"-//Test//Test//RU",           "График", std::move(key), "example.org", 1798761600, 1790812800,
            {{2026, 1, 1}, {2026, 12, 31}}};
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// The UID's parts are the date, the code and the roster's name, each "-" inside them escaped, so that two
// rosters whose code and name split one text differently never share a UID.
TEST(ShiftsIcs, UidsTellShiftsAndRostersApart) {
    EXPECT_EQ(ShiftUid({2026, 1, 1}, "Д", Settings("Post 1")), "20260101-%D0%94-Post%201@example.org");
    EXPECT_NE(ShiftUid({2026, 1, 1}, "A-B", Settings("C")), ShiftUid({2026, 1, 1}, "A", Settings("B-C")));
    EXPECT_EQ(ShiftUid({2026, 1, 1}, "A-B", Settings("C")), "20260101-A%2DB-C@example.org");
    EXPECT_NE(ShiftUid({2026, 1, 1}, "Д", Settings("x")), ShiftUid({2026, 1, 1}, "Н", Settings("x")));
}

// A night shift of 31 December ends on 1 January at 08:00, in local time; a period without a shift is one
// transparent note, which libical reads without an error.
TEST(ShiftsIcs, ShiftsCrossMidnightInLocalTime) {
    const ShiftEvents events = {
        {{2026, 12, 31}, "Н", 20 * 60, 12 * 60, "Смена Н", "Оплачиваемых часов: 12."}};
    for (const auto& [shifts, summary] :
         {std::pair{events, "Смена Н"}, std::pair{ShiftEvents{}, "Нет смен"}}) {
        const std::unique_ptr<icalcomponent, ComponentFree> calendar(
            icalparser_parse_string(ShiftsIcs(shifts, Settings("x")).c_str()));
        ASSERT_TRUE(calendar);
        EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
        icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
        ASSERT_NE(event, nullptr);
        EXPECT_STREQ(icalcomponent_get_summary(event), summary);
        if (shifts.empty()) {
            EXPECT_TRUE(icalcomponent_get_dtstart(event).is_date);
            continue;
        }
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        EXPECT_STREQ(icaltime_as_ical_string(start), "20261231T200000");
        EXPECT_STREQ(icaltime_as_ical_string(end), "20270101T080000");
        EXPECT_EQ(start.zone, nullptr);
    }
}

} // namespace
