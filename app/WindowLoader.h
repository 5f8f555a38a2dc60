#pragma once

#include "ProgramModule.h"
#include "WindowModule.h"

#include <filesystem>

// Loads the window module (WindowModule.h) from its one place beside the program (ProgramModule.h).

using LoadedWindow = LoadedModule<WindowModule>;

// Where the module of the program at `executable` lies.
[[nodiscard]] std::filesystem::path WindowModulePath(const std::filesystem::path& executable);

// Opens `file` and checks its table.
[[nodiscard]] LoadedWindow LoadWindowModule(const std::filesystem::path& file);

// The running program's module.
[[nodiscard]] LoadedWindow LoadProgramWindow();
