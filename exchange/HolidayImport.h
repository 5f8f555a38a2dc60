#pragma once

#include "AtomicFile.h"
#include "PreparedImport.h"

#include <filesystem>
#include <optional>
#include <string>

struct LookupEnvironment;

// Both steps of the import described in PreparedImport.h.

// The user's own holiday file: $XDG_DATA_HOME/Tarvelo/holidays.txt.
// With a region's code, its own file there: $XDG_DATA_HOME/Tarvelo/regions/CODE.txt.
[[nodiscard]] std::filesystem::path UserHolidayFile(const LookupEnvironment& environment,
                                                    const std::optional<std::string>& region = std::nullopt);

[[nodiscard]] PreparedImport PrepareImport(const ImportRequest& request,
                                           const LookupEnvironment& environment);

// Creates the target's folder if needed and locks the target; reads it again and decides again (another
// writer may have changed it since Prepare), keeps the previous target as "<target>.bak" and writes the new
// one atomically, then unlocks. `prepared` is updated to what was written. An error message, or none.
[[nodiscard]] std::optional<std::string> ApplyImport(PreparedImport& prepared,
                                                     const LookupEnvironment& environment,
                                                     const AtomicWriteOptions& seams = {});
