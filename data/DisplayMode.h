#pragma once

#include <cstdint>

// What the view shows: the year's months or the days-and-hours table.
enum DisplayMode : std::int32_t {
    DISPLAY_CALENDAR = 0, // "Календарь"
    DISPLAY_HOURS = 1,    // "Дни и часы"
};
