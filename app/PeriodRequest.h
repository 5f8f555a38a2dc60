#pragma once

#include "CommandLine.h"
#include "data/CivilDate.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The week lengths of the table when --week-hours is not given.
inline constexpr std::array<int, 3> TABLE_WEEK_HOURS = {40, 36, 24};

struct WeekHoursChoice {
    std::vector<int> hours; // empty when `error` is set
    std::string error;
};

// The hours of --week-hours "40,39,36": whole numbers 1..40, each once; the table's three weeks without it.
[[nodiscard]] WeekHoursChoice WeekHoursOf(const CommandLine& commandLine);

struct ExceptionsChoice {
    std::vector<DateRange> ranges; // empty when `error` is set
    std::string error;
};

// Every --except as a range of dates.
[[nodiscard]] ExceptionsChoice ExceptionsOf(const CommandLine& commandLine);

// What --norm asks for, checked.
struct NormRequest {
    DateRange period;
    std::vector<DateRange> exceptions;
    std::vector<int> weekHours;
};

struct NormRequestChoice {
    std::optional<NormRequest> request;
    std::string error; // one line, set when `request` is empty
};

[[nodiscard]] NormRequestChoice NormRequestOf(const CommandLine& commandLine);
