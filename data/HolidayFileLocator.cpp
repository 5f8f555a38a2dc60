#include "HolidayFileLocator.h"

#include "Translate.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An XDG base directory: the variable when it holds an absolute path, else $HOME joined with the default.
std::optional<fs::path> BaseDirectory(const LookupEnvironment& env, const char* variable,
                                      const char* fallback) {
    if (const auto value = env.getEnv(variable); value && !value->empty() && fs::path(*value).is_absolute())
        return fs::path(*value);
    const auto home = env.getEnv("HOME");
    if (!home || home->empty())
        return std::nullopt;
    return fs::path(*home) / fallback;
}

std::vector<fs::path> DataDirs(const LookupEnvironment& env) {
    std::string value = env.getEnv("XDG_DATA_DIRS").value_or("");
    if (value.empty())
        value = "/usr/local/share:/usr/share";
    std::vector<fs::path> dirs;
    std::string_view rest = value;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const auto entry = rest.substr(0, colon);
        if (!entry.empty() && fs::path(entry).is_absolute())
            dirs.emplace_back(entry);
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
    }
    return dirs;
}

} // namespace

LookupEnvironment LookupEnvironment::FromProcess() {
    LookupEnvironment env;
    env.getEnv = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
    std::error_code error;
    env.executable = fs::read_symlink("/proc/self/exe", error);
    return env;
}

std::vector<HolidayFileCandidate> HolidayFileCandidates(const LookupEnvironment& env,
                                                        const fs::path& relative) {
    std::vector<HolidayFileCandidate> candidates;
    // A folder that cannot be found makes an empty candidate, which never exists.
    const auto inBase = [&](const char* variable, const char* fallback, HolidayFileSource source) {
        const auto base = BaseDirectory(env, variable, fallback);
        candidates.push_back({base ? *base / PRODUCT_FOLDER / relative : fs::path(), source});
    };
    inBase("XDG_DATA_HOME", ".local/share", HolidayFileSource::UserData);
    inBase("XDG_CONFIG_HOME", ".config", HolidayFileSource::UserConfig);
    candidates.push_back({relative, HolidayFileSource::WorkingDir});
    if (!env.executable.empty())
        candidates.push_back(
            {env.executable.parent_path().parent_path() / "share" / PRODUCT_FOLDER / relative,
             HolidayFileSource::BesideProgram});
    for (const fs::path& dir : DataDirs(env))
        candidates.push_back({dir / PRODUCT_FOLDER / relative, HolidayFileSource::SystemData});
    return candidates;
}

std::optional<HolidayFileCandidate> FindHolidayFile(const LookupEnvironment& env, const fs::path& relative) {
    for (HolidayFileCandidate& candidate : HolidayFileCandidates(env, relative)) {
        std::error_code error;
        if (!candidate.path.empty() && fs::exists(candidate.path, error))
            return std::move(candidate);
    }
    return std::nullopt;
}

std::string DescribeSource(HolidayFileSource source) {
    switch (source) {
    case HolidayFileSource::UserData:
        return Tr("the user's data folder ($XDG_DATA_HOME/Tarvelo)");
    case HolidayFileSource::UserConfig:
        return Tr("the user's configuration folder ($XDG_CONFIG_HOME/Tarvelo)");
    case HolidayFileSource::WorkingDir:
        return Tr("the current directory");
    case HolidayFileSource::BesideProgram:
        return Tr("the data installed with the program (../share/Tarvelo beside the executable)");
    case HolidayFileSource::SystemData:
        return Tr("the system data folders ($XDG_DATA_DIRS)");
    case HolidayFileSource::CommandLine:
        return Tr("the file given on the command line");
    }
    return {};
}
