#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where holidays.txt (and a region's file, regions/CODE.txt) is looked for. The user's own files come first;
// the data shipped with the program only after them. The first candidate that exists is the one read, even
// when it cannot be opened.
enum class HolidayFileSource {
    UserData,      // $XDG_DATA_HOME/Tarvelo/holidays.txt
    UserConfig,    // $XDG_CONFIG_HOME/Tarvelo/holidays.txt
    WorkingDir,    // ./holidays.txt
    BesideProgram, // <executable dir>/../share/Tarvelo/holidays.txt
    SystemData,    // <each $XDG_DATA_DIRS entry>/Tarvelo/holidays.txt
    CommandLine,   // given explicitly, in place of the look-up
};

struct HolidayFileCandidate {
    std::filesystem::path path;
    HolidayFileSource source;
};

// The environment the look-up reads; tests supply their own.
struct LookupEnvironment {
    std::function<std::optional<std::string>(const char*)> getEnv;
    std::filesystem::path executable; // empty when unknown
    static LookupEnvironment FromProcess();
};

inline constexpr const char* HOLIDAY_FILE_NAME = "holidays.txt";
inline constexpr const char* PRODUCT_FOLDER = "Tarvelo";

// `relative` names the file under each folder: holidays.txt, or a region's regions/CODE.txt.
[[nodiscard]] std::vector<HolidayFileCandidate>
HolidayFileCandidates(const LookupEnvironment& env,
                      const std::filesystem::path& relative = HOLIDAY_FILE_NAME);

// The first candidate that exists, or none.
[[nodiscard]] std::optional<HolidayFileCandidate>
FindHolidayFile(const LookupEnvironment& env, const std::filesystem::path& relative = HOLIDAY_FILE_NAME);

// Where a candidate lies, in the user's language.
[[nodiscard]] std::string DescribeSource(HolidayFileSource source);
