#include "HolidayImport.h"

#include "ProductionFile.h"
#include "data/HolidayFileLocator.h"
#include "data/Translate.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// The whole of a holiday file, or none when it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string YearList(const std::vector<int>& years) {
    std::string text;
    for (const int year : years)
        text += (text.empty() ? "" : ", ") + std::to_string(year);
    return text;
}

} // namespace

std::filesystem::path UserHolidayFile(const LookupEnvironment& environment) {
    for (const HolidayFileCandidate& candidate : HolidayFileCandidates(environment)) {
        if (candidate.source == HolidayFileSource::UserData)
            return candidate.path;
    }
    return {};
}

PreparedImport PrepareImport(const ImportRequest& request, const LookupEnvironment& environment) {
    PreparedImport prepared;
    const ImportResult read = ReadProductionFile(request.source);
    if (read.problem) {
        prepared.error = ImportProblemText(request.source, *read.problem);
        return prepared;
    }
    prepared.calendar = read.calendar;
    const SectionSource source{request.source.filename().string(), read.calendar.format};
    for (const ProductionYear& year : read.calendar.years) {
        HolidaySection section;
        if (const auto problem = GenerateHolidaySection(year, source, section)) {
            prepared.error = ImportProblemText(request.source, *problem);
            return prepared;
        }
        prepared.sections.push_back(std::move(section));
    }

    prepared.target = request.into ? *request.into : UserHolidayFile(environment);
    if (prepared.target.empty()) {
        prepared.error = Tr("no place for the holiday file: set HOME or XDG_DATA_HOME, or give --into");
        return prepared;
    }
    std::error_code error;
    prepared.targetExists = std::filesystem::exists(prepared.target, error);
    if (prepared.targetExists) {
        const auto bytes = ReadWhole(prepared.target);
        if (!bytes) {
            prepared.error = TrArgs("{1} is not a readable file", {prepared.target.string()});
            return prepared;
        }
        prepared.previous = *bytes;
    } else if (const auto found = FindHolidayFile(environment)) {
        if (const auto bytes = ReadWhole(found->path)) {
            prepared.createdFrom = found->path;
            prepared.previous = *bytes;
        }
    }

    prepared.update = PlanHolidayFileUpdate(prepared.previous, prepared.sections, request.replace);
    if (prepared.update.Refused())
        prepared.error = TrArgs("{1} already holds dated records of {2}; give --replace to replace them",
                                {prepared.target.string(), YearList(prepared.update.refused)});
    return prepared;
}

std::optional<std::string> ApplyImport(const PreparedImport& prepared, const AtomicWriteOptions& seams) {
    if (!prepared.Ok())
        return prepared.error;
    std::error_code error;
    const std::filesystem::path folder = prepared.target.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        return TrArgs("cannot create the folder {1}: {2}", {folder.string(), error.message()});
    AtomicWriteOptions options = seams;
    if (prepared.targetExists) {
        std::filesystem::path backup = prepared.target;
        backup += ".bak";
        options.backup = backup;
        options.previous = prepared.previous;
    }
    return WriteFileAtomically(prepared.target, prepared.update.text, options);
}
