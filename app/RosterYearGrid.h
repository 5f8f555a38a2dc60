#pragma once

#include "roster/Roster.h"
#include "roster/RosterBalance.h"
#include "roster/RosterCalendar.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the roster window shows of a year, in words, made from the one count: each day's code, the hours
// the date holds and what the day is, with the name a screen reader says for it; the overtime of the
// accounting periods in one line.
struct RosterYearDay {
    std::string code; // empty for none
    std::int64_t minutes = 0;
    RosterDayState state = RosterDayState::None;
    std::string spoken; // "1 января, четверг: Д, 12 ч, смена в праздничный день"
};

struct RosterYearGrid {
    int year = 0;
    std::array<std::vector<RosterYearDay>, 12> months; // one entry per day of each month
};

// `balance` is CountRoster's of `roster` over the year `year` with `absences`.
[[nodiscard]] RosterYearGrid MakeRosterYearGrid(const Roster& roster, const RosterCalendar& calendar,
                                                const std::vector<DateRange>& absences,
                                                const RosterBalance& balance, int year);

// "Сверхурочные за учётный период: 2026-Q1 — 44 ч, 2026-Q2 — 0 ч, …", or that there are none to count.
[[nodiscard]] std::string OvertimeLine(const RosterBalance& balance);

// A balance row as a screen reader says it: "2026-01: смен 16, часов 192, ночных 64, ...".
[[nodiscard]] std::string SpokenBalanceRow(const BalanceRow& row);
