#pragma once

#include "data/CalendarMonth.h"

#include <array>

class WorkCalendar;

// What a day's cell shows on the page. The screen and the plain printed page tell only working days, days
// off and shortened days apart; with the legend every kind the legend names has a look of its own.
enum class PageDay {
    Work,        // a working weekday
    Transfer,    // a weekly day off worked by transfer
    Weekend,     // a weekly day off
    Holiday,     // a public holiday, or a weekday the records make a day off for another reason
    MovedDayOff, // a weekday off in place of a day off moved here
    Short,       // a shortened pre-holiday working day
};

struct DayLook {
    PageDay kind = PageDay::Work;
    bool awaited = false; // a public holiday whose year's decree is still to come
    friend bool operator==(const DayLook&, const DayLook&) = default;
};

[[nodiscard]] constexpr bool IsDayOffLook(PageDay kind) {
    return kind == PageDay::Weekend || kind == PageDay::Holiday || kind == PageDay::MovedDayOff;
}

// Day d of the month at index d - 1. The month decides whether a day is off, working or shortened, as it
// is painted; `calendar` tells a holiday, a moved day off and a worked day off from the others, and
// without one every day off is a weekend and every working day a plain one.
using MonthLooks = std::array<DayLook, 31>;
[[nodiscard]] MonthLooks MonthDayLooks(const CCalendarMonth& month, const WorkCalendar* calendar);
