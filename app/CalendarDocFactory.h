#pragma once

#include "CommandLine.h"

#include <memory>

class CCalendarDoc;

// The document the program would open, with the holiday file and year the command line names.
[[nodiscard]] std::unique_ptr<CCalendarDoc> MakeCalendarDoc(const CommandLine& commandLine);
