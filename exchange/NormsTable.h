#pragma once

#include <string>
#include <vector>

// One period of the days-and-hours table, ready for an export.
struct NormsRow {
    std::string name; // UTF-8 period name, e.g. "Январь", "1-й квартал", "2015 год"
    int calendarDays = 0;
    int workingDays = 0;
    int daysOff = 0;
    int shortDays = 0;
    std::vector<int> hoursTenths; // one per week length, in tenths of an hour
};

struct NormsTable {
    int year = 0;
    std::string region;         // the region's code when its calendar is added; empty for the federal one
    std::string regionName;     // its name, UTF-8
    std::vector<int> weekHours; // the week lengths of the hours columns, e.g. 40, 36, 24
    std::vector<NormsRow> rows;
};
