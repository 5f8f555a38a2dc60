#pragma once

#include <optional>
#include <string>
#include <string_view>

// The week a calendar is counted for. The five-day week is the holiday file's own (Saturday and Sunday off
// unless its weekday lines say otherwise); the six-day week has Sunday alone off whatever those lines say.
enum class WeekType : unsigned char { Five, Six };

// "5" or "6", as `--week` takes it; none for anything else.
[[nodiscard]] constexpr std::optional<WeekType> WeekTypeOf(std::string_view text) {
    if (text == "5")
        return WeekType::Five;
    if (text == "6")
        return WeekType::Six;
    return std::nullopt;
}

// Whose calendar a count is for: the federal file alone or with a region's, and which week. Every count
// (the window, the page, the commands, the exports) is made for one of these.
struct CalendarBasis {
    std::optional<std::string> region; // the canonical ISO 3166-2 code; none: the federal calendar alone
    WeekType week = WeekType::Five;
    friend bool operator==(const CalendarBasis&, const CalendarBasis&) = default;
};
