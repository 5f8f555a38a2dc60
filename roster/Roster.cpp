#include "Roster.h"

#include <algorithm>

const std::string* Roster::CodeOn(std::int32_t dayNumber) const {
    if (const auto changed = changedDays.find(dayNumber); changed != changedDays.end())
        return &changed->second;
    const std::int32_t fromStart = dayNumber - DayNumberOf(start);
    if (cycle.empty() || fromStart < 0)
        return nullptr;
    return &cycle[static_cast<std::size_t>(fromStart % static_cast<std::int32_t>(cycle.size()))];
}

const Shift* Roster::ShiftOn(std::int32_t dayNumber) const {
    const std::string* code = CodeOn(dayNumber);
    return code == nullptr ? nullptr : ShiftOf(*code);
}

const Shift* Roster::ShiftOf(const std::string& code) const {
    const auto found = std::ranges::find(shifts, code, &Shift::code);
    return found == shifts.end() ? nullptr : &*found;
}

void Roster::SetShift(Shift shift) {
    const auto found = std::ranges::find(shifts, shift.code, &Shift::code);
    if (found != shifts.end())
        *found = std::move(shift);
    else
        shifts.push_back(std::move(shift));
}
