#include "RosterCalendar.h"

#include "data/MovedDayOff.h"
#include "data/PeriodNorms.h"
#include "data/StatutoryHolidays.h"

#include <algorithm>
#include <vector>

namespace {

// The five-day week's weekly days off, the holiday file's marks kept.
DayClassifier FiveDayWeekOf(const DayClassifier& days) {
    WeekendDays weekend{};
    weekend[SUNDAY - 1] = true;
    weekend[SATURDAY - 1] = true;
    return {weekend, std::vector<DayMark>(days.Marks().begin(), days.Marks().end())};
}

} // namespace

RosterCalendar::RosterCalendar(const DayClassifier& days)
    : m_days(days), m_fiveDayWeek(FiveDayWeekOf(days)) {}

bool RosterCalendar::IsPublicHoliday(const CivilDate& date) const {
    if (IsStatutoryHoliday(date))
        return true;
    const auto notes = m_days.Notes(date);
    return std::ranges::any_of(notes, [](const DayNote& note) {
        return note.regional && note.kind == HOLIDAY_DAYOFF && !DescribesMovedDayOff(note.text);
    });
}

std::int64_t RosterCalendar::NormTenths(const DateRange& range, std::span<const DateRange> exceptions,
                                        int weekHours) const {
    return HoursTenths(ComputePeriodNorms(m_fiveDayWeek, range, exceptions), weekHours);
}
