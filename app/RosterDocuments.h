#pragma once

#include "RosterSetup.h"
#include "exchange/RosterWorkbook.h"
#include "exchange/ShiftsIcs.h"
#include "page/RosterPage.h"

#include <string>
#include <vector>

// What a counted roster is made into for the printed page, the workbook and the calendar: plain models
// whose layers know no roster.

// The roster, the period, the shifts and the norm's basis, one a line.
[[nodiscard]] std::vector<std::string> RosterHeading(const RosterSetup& setup);

// The rules counted by, then the balance's warnings.
[[nodiscard]] std::vector<std::string> RosterNotes(const RosterBalance& balance);

// The grid of the period's first year and the balance as the printed page shows them.
[[nodiscard]] RosterPageContent RosterPageContentOf(const CountedRoster& counted);

// Every month the period touches, each day's code and hours, and the balance.
[[nodiscard]] RosterWorkbook RosterWorkbookOf(const CountedRoster& counted);

// One event a shift worked that starts within the period.
[[nodiscard]] ShiftEvents ShiftEventsOf(const CountedRoster& counted);
