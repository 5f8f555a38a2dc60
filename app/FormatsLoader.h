#pragma once

#include "ProgramModule.h"
#include "exchange/FormatsModule.h"

#include <filesystem>
#include <iosfwd>

// Loads the formats module (exchange/FormatsModule.h) from its one place beside the program
// (ProgramModule.h).

struct LoadedFormats : LoadedModule<FormatsModule> {};

// Where the module of the program at `executable` lies.
[[nodiscard]] std::filesystem::path FormatsModulePath(const std::filesystem::path& executable);

// Opens `file` and checks its table.
[[nodiscard]] LoadedFormats LoadFormatsModule(const std::filesystem::path& file);

// The process's module, loaded on the first call (the same answer, success or failure, on every later one).
[[nodiscard]] const LoadedFormats& Formats();

// For a command: the process's module, or null once "tarvelo: <why>" is written to `err`.
[[nodiscard]] const FormatsModule* FormatsForCommand(std::ostream& err);
