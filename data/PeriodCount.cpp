#include "PeriodCount.h"

CalendarTotals ToCalendarTotals(const PeriodCount& count) {
    CalendarTotals totals;
    totals.calendarDays = count.days.calendarDays;
    totals.workingDays = count.days.workingDays;
    totals.daysOff = count.days.daysOff;
    totals.shortDays = count.days.shortDays;
    totals.hours40 = static_cast<double>(NormTenths(count, 40)) / 10.0;
    totals.hours36 = static_cast<double>(NormTenths(count, 36)) / 10.0;
    totals.hours24 = static_cast<double>(NormTenths(count, 24)) / 10.0;
    return totals;
}
