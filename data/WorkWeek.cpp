#include "WorkWeek.h"

#include "Translate.h"

#include <algorithm>

bool FollowsFiveDayWeek(const WeekendDays& weekend) {
    // Sunday first, as the holiday file's weekday kinds.
    return weekend == WeekendDays{true, false, false, false, false, false, true};
}

std::string ScheduleHoursWarning(const WeekendDays& weekend) {
    if (FollowsFiveDayWeek(weekend))
        return {};
    const auto daysOff = std::count(weekend.begin(), weekend.end(), true);
    const std::string week =
        daysOff == 1 ? Tr("Six-day week") : Tr("The weekly days off are not Saturday and Sunday");
    const std::string warning = TrArgs("{1}: the hours shown are this schedule's, not the legal norm, which "
                                       "the law counts by the five-day week",
                                       {week});
    // Sunday alone off is what the legal six-day calendar counts properly, holidays and transfers included.
    if (daysOff == 1 && weekend[0])
        return warning + "; " + Tr("for the legal six-day calendar use --week 6");
    return warning;
}
