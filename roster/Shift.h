#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int MINUTES_PER_DAY = 24 * 60;

// One shift code of a roster: when it starts, how long it lasts and its unpaid break. A shift lasts
// 1 minute to 24 hours; one whose end is not after its start ends the next day ("20:00-08:00"), and one
// that ends when it starts lasts 24 hours ("08:00-08:00").
struct Shift {
    std::string code;
    int startMinute = 0;                 // minutes after midnight of the day it starts on
    int lengthMinutes = 0;               // the break included
    int breakMinutes = 0;                // unpaid
    std::optional<int> breakStartMinute; // minutes after midnight; none: centred on the shift's midpoint

    friend bool operator==(const Shift&, const Shift&) = default;
};

// Minutes from the shift's start to its break's start.
[[nodiscard]] int BreakOffset(const Shift& shift);

struct ParsedShift {
    std::optional<Shift> shift;
    std::string error; // the reason, translated, set when `shift` is empty
};

// "Д=08:00-20:00", "Н=20:00-08:00/1", "Д=08:00-20:00/0:30@13:00": the code, start-end, then an optional
// break in hours or H:MM and its start.
[[nodiscard]] ParsedShift ParseShift(std::string_view text);

// The text ParseShift reads back as `shift`: "Д=08:00-20:00", "Н=20:00-08:00/0:30@01:00".
[[nodiscard]] std::string ShiftText(const Shift& shift);

// "08:30" of 510 minutes; "00:00" of 0.
[[nodiscard]] std::string ClockText(int minute);
