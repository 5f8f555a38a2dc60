#include "DayLook.h"

#include "data/WorkCalendar.h"
#include "page/DayWording.h"

namespace {

PageDay DayOffLook(const WorkCalendar& calendar, const CivilDate& date) {
    if (calendar.IsPublicHoliday(date))
        return PageDay::Holiday;
    if (calendar.Kind(date) != DayKind::DayOff)
        return PageDay::Weekend;
    return MovedDayOffNote(calendar, date) ? PageDay::MovedDayOff : PageDay::Holiday;
}

} // namespace

MonthLooks MonthDayLooks(const CCalendarMonth& month, const WorkCalendar* calendar) {
    MonthLooks looks{};
    for (int day = 1; day <= month.DaysInMonth(); ++day) {
        DayLook& look = looks[static_cast<std::size_t>(day - 1)];
        const CivilDate date{month.Year(), month.Month(), day};
        look.awaited = month.AwaitsDecree(day);
        if (month.IsDayOff(month.ColumnOf(day), day))
            look.kind = calendar != nullptr ? DayOffLook(*calendar, date) : PageDay::Weekend;
        else if (month.IsShortDay(day))
            look.kind = PageDay::Short;
        else if (calendar != nullptr && calendar->Kind(date) == DayKind::Transfer)
            look.kind = PageDay::Transfer;
    }
    return looks;
}
