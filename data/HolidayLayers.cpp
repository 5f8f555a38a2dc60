#include "HolidayLayers.h"

#include "HolidayFile.h"

#include <algorithm>
#include <climits>
#include <set>
#include <system_error>

namespace {

// A weekday no line of the file set.
constexpr std::int8_t UNSET = INT8_MIN;
constexpr WeekdayKinds UNSET_WEEKDAYS = {UNSET, UNSET, UNSET, UNSET, UNSET, UNSET, UNSET};

struct OneFile {
    HolidayList records;
    WeekdayKinds weekdays = UNSET_WEEKDAYS;
    YearSourceList sources;
    HolidayFileStatus status;
};

OneFile Read(const std::filesystem::path& path) {
    OneFile file;
    file.status = LoadHolidays(path, file.records, file.weekdays, &file.sources);
    return file;
}

bool HasWeekdayLines(const WeekdayKinds& kinds) {
    return kinds != UNSET_WEEKDAYS;
}

// The defaults with what the file's weekday lines set.
WeekdayKinds WithDefaults(const WeekdayKinds& kinds) {
    WeekdayKinds result = DEFAULT_WEEKDAY_KINDS;
    for (std::size_t day = 0; day < kinds.size(); ++day) {
        if (kinds[day] != UNSET)
            result[day] = kinds[day];
    }
    return result;
}

// Adds the records and source lines of `file`'s years that `taken` lacks, each year from `path`.
void AddYears(LayeredHolidays& data, OneFile& file, const std::set<int>& taken,
              const std::filesystem::path& path) {
    const auto offset = static_cast<std::uint32_t>(data.records.size());
    for (HolidayRecord& record : file.records) {
        if (taken.contains(record.year))
            continue;
        data.provenance.yearFiles.emplace(record.year, path);
        record.sequence += offset; // the first file's lines stay the first read
        data.records.push_back(std::move(record));
    }
    for (YearSource& source : file.sources) {
        if (!taken.contains(source.year))
            data.sources.push_back(std::move(source));
    }
}

} // namespace

bool IsShippedSource(HolidayFileSource source) {
    return source == HolidayFileSource::BesideProgram || source == HolidayFileSource::SystemData;
}

std::vector<std::filesystem::path> HolidayProvenance::FilesRead() const {
    std::vector<std::filesystem::path> files;
    for (const auto& [year, file] : yearFiles) {
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
    return files;
}

LayeredHolidays LoadLayeredHolidays(const LookupEnvironment& env, const std::filesystem::path& relative) {
    LayeredHolidays data;
    std::optional<HolidayFileCandidate> shipped;
    for (HolidayFileCandidate& candidate : HolidayFileCandidates(env, relative)) {
        if (candidate.path.empty())
            continue;
        data.provenance.watched.push_back(candidate.path);
        std::error_code error;
        if (!std::filesystem::exists(candidate.path, error))
            continue;
        if (!data.source)
            data.source = candidate;
        else if (IsShippedSource(candidate.source) && !IsShippedSource(data.source->source))
            shipped = candidate;
        if (IsShippedSource(candidate.source))
            break;
    }
    if (!data.source)
        return data;

    OneFile first = Read(data.source->path);
    data.status = first.status;
    if (data.status.state != HolidayFileState::Read)
        return data;
    data.weekdays = WithDefaults(first.weekdays);
    std::set<int> taken;
    for (const HolidayRecord& record : first.records)
        taken.insert(record.year);
    const bool firstHasWeekdays = HasWeekdayLines(first.weekdays);
    AddYears(data, first, {}, data.source->path);

    if (shipped) {
        data.provenance.shipped = shipped;
        OneFile beneath = Read(shipped->path);
        data.provenance.shippedStatus = beneath.status;
        if (beneath.status.state == HolidayFileState::Read) {
            if (!firstHasWeekdays)
                data.weekdays = WithDefaults(beneath.weekdays);
            // A year the shipped file gives is named by its source line, not by one of the first file's
            // that has no record of it.
            std::set<int> given;
            for (const HolidayRecord& record : beneath.records) {
                if (!taken.contains(record.year))
                    given.insert(record.year);
            }
            std::erase_if(data.sources, [&given](const YearSource& s) { return given.contains(s.year); });
            AddYears(data, beneath, taken, shipped->path);
            SortHolidays(data.records);
        }
    }
    return data;
}

LayeredHolidays LoadGivenHolidays(const std::filesystem::path& file) {
    LayeredHolidays data;
    data.provenance.watched.push_back(file);
    OneFile given = Read(file);
    data.status = given.status;
    if (data.status.problem != HolidayFileProblem::Missing)
        data.source = HolidayFileCandidate{file, HolidayFileSource::CommandLine};
    if (data.status.state != HolidayFileState::Read)
        return data;
    data.weekdays = WithDefaults(given.weekdays);
    AddYears(data, given, {}, file);
    return data;
}
