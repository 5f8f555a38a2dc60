#pragma once

#include "DayRow.h"
#include "IcsSettings.h"

#include <string>

// An RFC 5545 calendar with one all-day, transparent event for every day the holiday file changes
// (IsChangedDay). A UID names the date and the calendar, never the day's kind, and SEQUENCE grows with the
// time the data changed, so importing a newer export updates the same events. A period without a changed
// day still holds one event, on its first date, saying so: the format wants at least one component.
[[nodiscard]] std::string DaysIcs(const DayRows& rows, const IcsSettings& settings);

// "Выходной: <descriptions>" for a day off; "Перенесённый выходной день (с 02.01)" for one whose description
// says it was moved (the descriptions then go into DESCRIPTION); else the day's kind, capitalised:
// "Рабочий день по переносу",
// "Сокращённый предпраздничный день", "Рабочий день по переносу, сокращённый на 1 ч".
[[nodiscard]] std::string IcsSummary(const DayRow& row);

// "20271231-ru@example.org": the date and the calendar's key (characters outside letters, digits, "-", "."
// and "_" as %XX) at `settings.uidDomain`.
[[nodiscard]] std::string IcsUid(const CivilDate& date, const IcsSettings& settings);

// SEQUENCE for data changed at `changed`: whole minutes since 2000-01-01 00:00 UTC, never negative.
[[nodiscard]] int IcsSequence(std::time_t changed);
