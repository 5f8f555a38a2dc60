#include "ShiftHours.h"

#include <algorithm>

namespace {

std::int64_t FloorDay(std::int64_t minute) {
    return (minute >= 0 ? minute : minute - (MINUTES_PER_DAY - 1)) / MINUTES_PER_DAY;
}

std::int64_t Overlap(std::int64_t from, std::int64_t to, std::int64_t otherFrom, std::int64_t otherTo) {
    return std::max<std::int64_t>(0, std::min(to, otherTo) - std::max(from, otherFrom));
}

// Adds [from, to) to the dates it touches.
void AddSpan(std::int64_t from, std::int64_t to, std::vector<ShiftHoursOnDate>& dates) {
    for (std::int64_t day = FloorDay(from); from < to && day * MINUTES_PER_DAY < to; ++day) {
        const std::int64_t midnight = day * MINUTES_PER_DAY;
        const std::int64_t minutes = Overlap(from, to, midnight, midnight + MINUTES_PER_DAY);
        if (minutes == 0)
            continue;
        const std::int64_t night =
            Overlap(from, to, midnight, midnight + NIGHT_END_MINUTE) +
            Overlap(from, to, midnight + NIGHT_START_MINUTE, midnight + MINUTES_PER_DAY);
        const auto dayNumber = static_cast<std::int32_t>(day);
        if (dates.empty() || dates.back().dayNumber != dayNumber)
            dates.push_back({dayNumber, 0, 0});
        dates.back().minutes += minutes;
        dates.back().nightMinutes += night;
    }
}

} // namespace

std::int64_t ShiftStartMinute(const Shift& shift, std::int32_t dayNumber) {
    return std::int64_t{dayNumber} * MINUTES_PER_DAY + shift.startMinute;
}

std::int64_t ShiftEndMinute(const Shift& shift, std::int32_t dayNumber) {
    return ShiftStartMinute(shift, dayNumber) + shift.lengthMinutes;
}

std::vector<ShiftHoursOnDate> SplitShiftByDate(const Shift& shift, std::int32_t dayNumber) {
    const std::int64_t start = ShiftStartMinute(shift, dayNumber);
    const std::int64_t breakStart = start + BreakOffset(shift);
    std::vector<ShiftHoursOnDate> dates;
    AddSpan(start, breakStart, dates);
    AddSpan(breakStart + shift.breakMinutes, start + shift.lengthMinutes, dates);
    return dates;
}
