#pragma once

#include <optional>
#include <string_view>

// A day off moved from another day is a "-" record whose description says so: a form of "перенести"
// ("перенесённый выходной день", "выходной день, перенесённый с 04.01"), in any letter case. The day it
// comes from is the date after a free-standing "с": "с 04.01", "(с 4.1)", "с 04.01.2026".
struct DayOrigin {
    int day = 0;
    int month = 0;
    int year = 0; // 0 when the description gives none
    friend bool operator==(const DayOrigin&, const DayOrigin&) = default;
};

[[nodiscard]] bool DescribesMovedDayOff(std::u16string_view text);
// The origin the description names, if any; a day or month out of range names none.
[[nodiscard]] std::optional<DayOrigin> MovedDayOrigin(std::u16string_view text);
