#pragma once

#include "data/CivilDate.h"
#include "roster/AccountingPeriod.h"
#include "roster/Roster.h"
#include "roster/RosterBalance.h"

#include <string>
#include <vector>

// The words a roster is shown with, the same on the terminal, the printed page, the workbook, the calendar
// and the window.

// "Д Н О В".
[[nodiscard]] std::string CycleText(const Roster& roster);
// "квартал".
[[nodiscard]] std::string AccountingText(Accounting accounting);
// "01.01.2026–31.03.2026", or one date.
[[nodiscard]] std::string RangeText(const DateRange& range);
// The shift codes the roster uses, with their times and breaks: "Д 08:00–20:00 (перерыв 1 ч), Н 20:00–08:00".
[[nodiscard]] std::string ShiftsText(const Roster& roster);
// "График сменности «Пост 1»", or "График сменности" for a roster without a name.
[[nodiscard]] std::string RosterTitle(const Roster& roster);
// What names a roster in its calendar's UIDs: its name, else its cycle and start ("Д Н О В с 01.01.2026").
[[nodiscard]] std::string RosterKey(const Roster& roster);
// "Январь".
[[nodiscard]] std::string MonthName(int month);

// The balance's columns, as the terminal's table and the page head them: "Период", "Смен", ...
[[nodiscard]] std::vector<std::string> BalanceHeadings();
// A row's cells in the order of BalanceHeadings; the overtime empty on a month inside a longer period.
[[nodiscard]] std::vector<std::string> BalanceCells(const BalanceRow& row);
// The rules the figures follow, with the law's articles, one sentence a line.
[[nodiscard]] std::vector<std::string> BalanceRuleNotes();
