#pragma once

#include "Shift.h"
#include "data/CivilDate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A shift roster: a cycle of day codes from a start date, the shift codes' times, and single days changed
// (a swapped shift, an extra one, a day off). A code with no shift is a day off; before the start date
// only the changed days have a code.
struct Roster {
    std::string name;
    std::vector<std::string> cycle;
    CivilDate start;
    std::vector<Shift> shifts;                       // each code once
    std::map<std::int32_t, std::string> changedDays; // by day number

    // The code of a day, or null when the roster gives it none.
    [[nodiscard]] const std::string* CodeOn(std::int32_t dayNumber) const;
    // The shift that starts on a day, or null for a day off.
    [[nodiscard]] const Shift* ShiftOn(std::int32_t dayNumber) const;
    [[nodiscard]] const Shift* ShiftOf(const std::string& code) const;
    // Adds a shift code or replaces the one of the same code.
    void SetShift(Shift shift);
};
