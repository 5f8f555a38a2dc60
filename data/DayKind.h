#pragma once

#include <string_view>

// What a single date is under the weekly days off and the holiday file's records.
enum class DayKind {
    Work,     // a working weekday
    Short,    // a working day one hour shorter ("!"), also when it is a transferred working day
    Weekend,  // a regular weekly day off
    DayOff,   // a working weekday made a day off ("-")
    Transfer, // a regular day off made a working day ("+")
};

constexpr bool IsWorkingDay(DayKind kind) {
    return kind == DayKind::Work || kind == DayKind::Short || kind == DayKind::Transfer;
}

// The machine-readable name: "work", "short", "weekend", "dayoff", "transfer".
constexpr std::string_view DayKindName(DayKind kind) {
    switch (kind) {
    case DayKind::Work:
        return "work";
    case DayKind::Short:
        return "short";
    case DayKind::Weekend:
        return "weekend";
    case DayKind::DayOff:
        return "dayoff";
    case DayKind::Transfer:
        return "transfer";
    }
    return {};
}
