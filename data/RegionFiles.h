#pragma once

#include "HolidayFileLocator.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A region's calendar is a holiday file of its own, regions/CODE.txt, found by the same look-up as
// holidays.txt; its first comment line names the region.
inline constexpr const char* REGION_FOLDER = "regions";

// The code in its canonical form (upper case) when `text` has the shape of an ISO 3166-2 code: two letters,
// a hyphen, one to three letters or digits. Anything else, a path in particular, is none.
[[nodiscard]] std::optional<std::string> CanonicalRegionCode(std::string_view text);

// regions/CODE.txt for a canonical code.
[[nodiscard]] std::filesystem::path RegionFileRelativePath(std::string_view code);

// The first existing regions/CODE.txt of the look-up, or none.
[[nodiscard]] std::optional<HolidayFileCandidate> FindRegionFile(const LookupEnvironment& env,
                                                                 std::string_view code);

// When the look-up finds no regions/CODE.txt: the first one that is a symbolic link to nothing, the file the
// user meant and why it is not read.
[[nodiscard]] std::optional<std::filesystem::path> DanglingRegionFile(const LookupEnvironment& env,
                                                                      std::string_view code);

// The code of a file at a region file's place, .../regions/CODE.txt with CODE canonical; none otherwise.
[[nodiscard]] std::optional<std::string> RegionCodeOfPath(const std::filesystem::path& path);

// The names a region file gives its region in its first comment lines: the first line ("# Республика
// Татарстан") and, for messages that need it, a line "# Родительный падеж: Республики Татарстан".
struct RegionNames {
    std::string name;     // empty when the first line is no comment
    std::string genitive; // empty when not given
};
inline constexpr std::string_view GENITIVE_KEY = "Родительный падеж:";

[[nodiscard]] RegionNames RegionNamesFromBytes(std::string_view bytes);

// The names from the start of the file at `path`; empty when it cannot be read.
[[nodiscard]] RegionNames ReadRegionNames(const std::filesystem::path& path);

struct RegionEntry {
    std::string code;
    RegionNames names; // name: the code itself when the file names no region
    HolidayFileCandidate file;
};

// Every region with a file in the look-up's folders, each code once (from the folder the look-up would
// read it from), ordered by name. A link to nothing is no file.
[[nodiscard]] std::vector<RegionEntry> AvailableRegions(const LookupEnvironment& env);
