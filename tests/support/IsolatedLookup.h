#pragma once

#include "TempDir.h"
#include "data/HolidayFileLocator.h"

#include <optional>
#include <string>

// A look-up that sees only the temporary directory: data/, config/ and system/ as the XDG folders, and
// prefix/ standing for the installed program's prefix.
inline LookupEnvironment IsolatedLookup(const TempDir& dir) {
    LookupEnvironment env;
    const std::string root = dir.Path().string();
    env.getEnv = [root](const char* name) -> std::optional<std::string> {
        const std::string key = name;
        if (key == "XDG_DATA_HOME")
            return root + "/data";
        if (key == "XDG_CONFIG_HOME")
            return root + "/config";
        if (key == "XDG_DATA_DIRS")
            return root + "/system";
        return std::nullopt;
    };
    env.executable = dir.Path() / "prefix" / "bin" / "tarvelo";
    return env;
}
