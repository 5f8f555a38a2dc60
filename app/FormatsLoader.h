#pragma once

#include "SharedObject.h"
#include "exchange/FormatsModule.h"

#include <filesystem>
#include <iosfwd>
#include <string>

// Loads the formats module (exchange/FormatsModule.h) from its one place beside the program; never from a
// library search path or the working folder, where anyone could have put a file of that name.

struct LoadedFormats {
    SharedObject object;
    const FormatsModule* module = nullptr; // null when it could not be loaded
    std::string error;                     // then why, translated, as one line
};

// Where the module of the program at `executable` lies.
[[nodiscard]] std::filesystem::path FormatsModulePath(const std::filesystem::path& executable);

// Opens `file` and checks its table.
[[nodiscard]] LoadedFormats LoadFormatsModule(const std::filesystem::path& file);

// The process's module, loaded on the first call (the same answer, success or failure, on every later one).
[[nodiscard]] const LoadedFormats& Formats();

// For a command: the process's module, or null once "tarvelo: <why>" is written to `err`.
[[nodiscard]] const FormatsModule* FormatsForCommand(std::ostream& err);
