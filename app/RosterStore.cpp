#include "RosterStore.h"

#include "OutputFile.h"
#include "data/FileChunks.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <algorithm>
#include <system_error>

std::filesystem::path UserRosterFolder(const LookupEnvironment& environment) {
    for (const HolidayFileCandidate& candidate : HolidayFileCandidates(environment, "rosters")) {
        if (candidate.source == HolidayFileSource::UserData)
            return candidate.path;
    }
    return {};
}

ReadRosterResult ReadRosterFileAt(const std::filesystem::path& path) {
    std::string text;
    const HolidayFileStatus status = ReadFileChunks(path, [&text](std::string_view chunk) {
        if (text.size() <= MAX_ROSTER_FILE_BYTES)
            text.append(chunk.substr(0, MAX_ROSTER_FILE_BYTES + 1 - text.size()));
    });
    if (status.state != HolidayFileState::Read)
        return {std::nullopt,
                TrArgs("cannot read the roster file {1}: {2}", {PathText(path), DescribeProblem(status)}),
                true};
    ParsedRosterFile parsed = ParseRosterFile(text);
    if (!parsed.contents)
        return {std::nullopt, PathText(path) + ": " + parsed.error, false};
    return {std::move(parsed.contents), {}, false};
}

std::vector<StoredRoster> ListUserRosters(const std::filesystem::path& folder) {
    std::vector<StoredRoster> rosters;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".txt" || !entry.is_regular_file(error))
            continue;
        const ReadRosterResult read = ReadRosterFileAt(entry.path());
        if (!read.contents)
            continue;
        const std::string& name = read.contents->roster.name;
        rosters.push_back({entry.path(), name.empty() ? entry.path().stem().string() : name});
    }
    std::ranges::sort(rosters, {}, &StoredRoster::name);
    return rosters;
}

std::string RosterFileNameFor(std::string_view name) {
    std::string file;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        file += byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || (file.empty() && c == '.') ? '_' : c;
    }
    return (file.empty() ? std::string("график") : file) + ".txt";
}

SavedRoster SaveUserRoster(const std::filesystem::path& folder, const Roster& roster) {
    if (folder.empty())
        return {{}, Tr("no place for the rosters: set HOME or XDG_DATA_HOME")};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return {{}, TrArgs("cannot make the folder {1}: {2}", {PathText(folder), error.message()})};
    const std::filesystem::path file = folder / RosterFileNameFor(roster.name);
    if (const auto failed = WriteOutputFile(file, RosterFileText(roster)))
        return {{}, *failed};
    return {file, {}};
}
