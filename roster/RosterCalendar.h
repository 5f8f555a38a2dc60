#pragma once

#include "data/CivilDate.h"
#include "data/WorkCalendar.h"

#include <cstdint>
#include <span>

// What the roster's count asks of the calendar: which dates are non-working public holidays and the
// working-time norm of a period. The one place the roster reads the calendar's owner.
class RosterCalendar {
public:
    // `calendar` counts with the holiday file's records, the region's included when one is chosen.
    explicit RosterCalendar(const WorkCalendar& calendar) : m_calendar(calendar) {}

    // The public holidays the Labour Code fixes, and a region's own holidays.
    [[nodiscard]] bool IsPublicHoliday(const CivilDate& date) const {
        return m_calendar.IsPublicHoliday(date);
    }

    // The norm of `range` at `weekHours` a week, in tenths of an hour, less the working days of
    // `exceptions`; always the five-day week's norm, whatever weekly days off the holiday file gives.
    [[nodiscard]] std::int64_t NormTenths(const DateRange& range, std::span<const DateRange> exceptions,
                                          int weekHours) const {
        return HoursTenths(m_calendar.LegalNormDays(range, exceptions), weekHours);
    }

private:
    const WorkCalendar& m_calendar;
};
