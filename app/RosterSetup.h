#pragma once

#include "CommandLine.h"
#include "data/CalendarDoc.h"
#include "roster/Roster.h"
#include "roster/RosterBalance.h"
#include "roster/RosterCalendar.h"

#include <iosfwd>
#include <memory>
#include <optional>

// A roster of the command line (--roster or --roster-file with their options) and what to count it for.
struct RosterSetup {
    Roster roster;
    BalanceRequest request;
};

// The roster counted on the calendar the command line names.
struct CountedRoster {
    RosterSetup setup;
    std::unique_ptr<CCalendarDoc> doc;
    RosterBalance balance;

    [[nodiscard]] RosterCalendar Calendar() const { return RosterCalendar(doc->Calendar()); }
};

// The roster of the command line, counted; none, after its one line on `err` and with the exit `status`,
// when a setting is wrong (EXIT_USAGE), or the roster or the holiday file cannot be read (EXIT_FAILURE).
[[nodiscard]] std::optional<CountedRoster> CountRosterOf(const CommandLine& commandLine, std::ostream& err,
                                                         int& status);
