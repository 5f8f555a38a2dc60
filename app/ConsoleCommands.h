#pragma once

#include "CommandLine.h"

#include <iosfwd>

class CCalendarDoc;

// The commands that need no window. Each returns the process's exit status.
int RunTableCommand(const CommandLine& commandLine, std::ostream& out);
int RunCheckCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

// The days-and-hours table of the document's year, as aligned text or as CSV.
void PrintTable(const CCalendarDoc& doc, bool csv, std::ostream& out);
