#pragma once

#include "data/CalendarBasis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One year of a production calendar as the open data sets describe it: the days that differ from a
// five-day week with Saturday and Sunday off. Readers fill it, the holiday-line generator and the XML
// writer consume it.

enum class ProductionDayType : std::uint8_t {
    DayOff = 1,         // a day off (a holiday or a transferred day off)
    Shortened = 2,      // a working day one hour shorter, on any day of the week
    WorkingWeekend = 3, // a working Saturday or Sunday
};

struct MonthDay {
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const MonthDay&, const MonthDay&) = default;
    friend auto operator<=>(const MonthDay&, const MonthDay&) = default;
};

struct ProductionHoliday {
    int id = 0;
    std::string title; // UTF-8, as the source gives it
};

struct ProductionDay {
    MonthDay date;
    ProductionDayType type = ProductionDayType::DayOff;
    int holiday = 0;                   // id of a ProductionHoliday, 0 for none
    std::optional<MonthDay> movedFrom; // a day off moved here from that date
    bool transferred = false;          // a transferred day off, whether or not its origin is known
    std::uint64_t sourceLine = 0;      // where the source states it, for messages
};

struct ProductionYear {
    int year = 0;
    std::string language = "ru"; // two-letter code of the titles
    std::string country = "ru";
    std::string region; // ISO 3166-2 code of a regional calendar, e.g. "RU-TA"; empty for the country's
    std::string formed; // formation date of the source, "YYYY.MM.DD"; empty when the source has none
    // The week the days were counted for: our six-day export says so; a holiday file holds the five-day week.
    WeekType week = WeekType::Five;
    std::vector<ProductionHoliday> holidays;
    std::vector<ProductionDay> days; // sorted by date, each date once
    std::uint64_t sourceLine = 0;
};

enum class ProductionFormat : std::uint8_t { Xml, Csv };

struct ProductionCalendar {
    ProductionFormat format = ProductionFormat::Xml;
    std::vector<ProductionYear> years; // sorted by year, each year once
};

// The title of holiday `id` in `year`, or null.
[[nodiscard]] inline const std::string* HolidayTitle(const ProductionYear& year, int id) {
    for (const ProductionHoliday& holiday : year.holidays) {
        if (holiday.id == id)
            return &holiday.title;
    }
    return nullptr;
}
