#pragma once

#include "data/CivilDate.h"
#include "data/DayClassifier.h"

#include <cstdint>
#include <span>

// What the roster's count asks of the calendar: which dates are non-working public holidays and the
// working-time norm of a period. The one place the roster reads the calendar, so that it follows the
// calendar's owner by a change of this file alone.
class RosterCalendar {
public:
    // `days` classifies with the holiday file's records, the region's included when one is chosen.
    explicit RosterCalendar(const DayClassifier& days);

    // The public holidays the Labour Code fixes, and a region's own holidays (a region's day off that is
    // not a moved one).
    [[nodiscard]] bool IsPublicHoliday(const CivilDate& date) const;

    // The norm of `range` at `weekHours` a week, in tenths of an hour, less the working days of
    // `exceptions`; always the five-day week's norm, whatever weekly days off the holiday file gives.
    [[nodiscard]] std::int64_t NormTenths(const DateRange& range, std::span<const DateRange> exceptions,
                                          int weekHours) const;

private:
    const DayClassifier& m_days;
    DayClassifier m_fiveDayWeek;
};
