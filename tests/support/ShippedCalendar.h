#pragma once

#include "data/CalendarDoc.h"

#include <filesystem>

// The holiday data shipped with the program, and a document of one year made from it.

inline std::filesystem::path ShippedHolidayFile() {
    return std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";
}

inline DocumentSetup ShippedSetup(int year) {
    DocumentSetup setup;
    setup.holidayFile = ShippedHolidayFile();
    setup.currentYear = year;
    return setup;
}

// The same with a shipped region's file (regions/CODE.txt) added.
inline DocumentSetup ShippedRegionSetup(const char* code, int year) {
    DocumentSetup setup = ShippedSetup(year);
    setup.basis.region = code;
    setup.regionFile =
        std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "regions" / (std::string(code) + ".txt");
    return setup;
}
