#pragma once

#include "CommandLine.h"
#include "data/HolidayFileLocator.h"
#include "page/RosterPage.h"

#include <iosfwd>
#include <optional>
#include <vector>

class CCalendarDoc;
struct CheckSummary;

// The commands that need no window. Each returns the process's exit status.
int RunTableCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
int RunNormCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
int RunCheckCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
int RunImportCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
int RunDaysCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
// --roster and --roster-file: a shift roster's hours against the norm, warnings on `err`.
int RunRosterCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
// The printed page of --roster ... --pdf; none, after its line on `err` and with the exit `status`, when the
// roster cannot be counted.
[[nodiscard]] std::optional<RosterPageContent> RosterPageOf(const CommandLine& commandLine, std::ostream& err,
                                                            int& status);
int RunXlsxCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
// --regions: one line per region with a file, its code and name.
int RunRegionsCommand(std::ostream& out);

// Why a region has no calendar: "no calendar file for region RU-XX; the regions with a calendar file:
// RU-BA (...), RU-TA (...)", or its file is a link to nothing.
[[nodiscard]] std::string MissingRegionText(const std::string& code, const LookupEnvironment& lookup);

// The weekdays, years, records per year and problem count that --check ends with.
void PrintCheckSummary(const CheckSummary& summary, std::ostream& out);

// How --table --csv writes its values; the defaults give the long-standing form.
struct TableCsvStyle {
    char separator = ',';
    bool decimalComma = false;
};

// The days-and-hours table of the document's year, as aligned text or as CSV, with an hours column for
// each of `weekHours`.
void PrintTable(const CCalendarDoc& doc, const std::vector<int>& weekHours, bool csv, std::ostream& out,
                const TableCsvStyle& style = {});
