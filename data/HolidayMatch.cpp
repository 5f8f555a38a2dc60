#include "HolidayMatch.h"

#include "CivilDate.h"

std::optional<std::int32_t> MatchedDayNumber(int year, int month, int day) {
    const CivilDate date{year, month, day};
    if (!IsValidDate(date))
        return std::nullopt;
    return DayNumberOf(date);
}

std::optional<std::int32_t> MatchedDayNumber(const HolidayRecord& record) {
    return MatchedDayNumber(record.year, record.month, record.day);
}
