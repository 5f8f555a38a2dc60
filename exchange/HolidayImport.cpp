#include "HolidayImport.h"

#include "ProductionFile.h"
#include "data/FileChunks.h"
#include "data/HolidayFile.h"
#include "data/HolidayFileLocator.h"
#include "data/HolidayLayers.h"
#include "data/HolidayLine.h"
#include "data/MessageText.h"
#include "data/RegionFiles.h"
#include "data/Translate.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <system_error>

namespace {

// The file the look-up knows the target by: holidays.txt, or a region's regions/CODE.txt.
std::filesystem::path TargetName(const std::optional<std::string>& region) {
    return region ? RegionFileRelativePath(*region) : std::filesystem::path(HOLIDAY_FILE_NAME);
}

std::string YearList(const std::vector<int>& years) {
    std::string text;
    for (const int year : years)
        text += (text.empty() ? "" : ", ") + std::to_string(year);
    return text;
}

// The whole of a holiday file, or why it cannot be one: unreadable, or in UTF-16, which the program's
// reader does not take and to which the import's lines would be added as UTF-8.
std::optional<std::string> ReadHolidayBytes(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    HolidayFileStatus status = ReadFileChunks(path, [&bytes](std::string_view chunk) { bytes += chunk; });
    if (status.state == HolidayFileState::Read && LooksLikeUtf16(std::string_view(bytes).substr(0, 4))) {
        status.state = HolidayFileState::Unreadable;
        status.problem = HolidayFileProblem::Utf16;
    }
    if (status.state == HolidayFileState::Read)
        return std::nullopt;
    return TrArgs("{1} cannot be read as a holiday file: {2}", {PathText(path), DescribeProblem(status)});
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The target's state now: whether it exists, the bytes the new file starts from, or why it must not be
// written.
std::optional<std::string> ReadTarget(PreparedImport& prepared, const LookupEnvironment& environment) {
    prepared.targetExists = false;
    prepared.createdFrom.reset();
    prepared.previous.clear();
    struct stat link {};
    struct stat file {};
    const bool named = ::lstat(prepared.target.c_str(), &link) == 0;
    const bool exists = ::stat(prepared.target.c_str(), &file) == 0;
    if (named && S_ISLNK(link.st_mode) && !exists)
        return TrArgs("{1} is a symbolic link to a file that does not exist", {PathText(prepared.target)});
    if (exists && SameFile(prepared.request.source, prepared.target))
        return TrArgs("{1} is the file being imported; name another holiday file",
                      {PathText(prepared.target)});
    if (exists) {
        prepared.targetExists = true;
        return ReadHolidayBytes(prepared.target, prepared.previous);
    }
    const auto found = FindHolidayFile(environment, TargetName(prepared.request.region));
    std::string bytes;
    if (found) {
        // A new file would hide a user's file read now, and its years would be lost to the program unseen.
        if (auto problem = ReadHolidayBytes(found->path, bytes))
            return TrArgs("{1}; nothing was written, since a new file would hide it", {*problem});
    }
    if (found && !IsShippedSource(found->source)) {
        prepared.createdFrom = found->path;
        prepared.previous = std::move(bytes);
    } else if (prepared.request.region) {
        // The shipped file stays read beneath the new one, which holds only the years imported; its first
        // comment lines name the region, as the shipped file names it until the user writes the name there.
        const RegionNames names = RegionNamesFromBytes(bytes);
        prepared.previous = "# " + (names.name.empty() ? *prepared.request.region : names.name) + "\n";
        if (!names.genitive.empty())
            prepared.previous += "# " + std::string(GENITIVE_KEY) + " " + names.genitive + "\n";
    }
    return std::nullopt;
}

YearOutcome Judge(const PreparedImport& prepared, int year, const std::map<int, std::size_t>& present) {
    const ImportRequest& request = prepared.request;
    const bool asked = !request.years.empty();
    YearOutcome outcome{year, YearVerdict::Imported, false, {}};
    if (const auto found = std::find_if(prepared.candidates.begin(), prepared.candidates.end(),
                                        [year](const HolidaySection& s) { return s.year == year; });
        request.region && found != prepared.candidates.end() && found->lines.empty())
        return {year, YearVerdict::SameAsFederal, asked,
                Tr("its days are all the federal calendar's, and a region's file holds only its own")};
    if (const auto found = prepared.inconsistent.find(year); found != prepared.inconsistent.end()) {
        const std::string disagreement = ImportProblemText(request.source, found->second);
        if (!request.trustDays)
            return {year, YearVerdict::Inconsistent, asked,
                    TrArgs("{1}; give --trust-days to take its day lists as they stand", {disagreement})};
        outcome.reason = disagreement;
    }
    if (const auto found = present.find(year);
        found != present.end() && found->second > 0 && !request.replace)
        return {year, YearVerdict::AlreadyThere, asked,
                TrArgs("{1} already holds dated records of {2}; give --replace to replace them",
                       {PathText(prepared.target), std::to_string(year)})};
    return outcome;
}

// Which years are written, from the target's bytes as they are now.
void Decide(PreparedImport& prepared) {
    const ImportRequest& request = prepared.request;
    const std::map<int, std::size_t> present = CountDatedLines(prepared.previous);
    prepared.outcomes.clear();
    prepared.sections.clear();
    for (const HolidaySection& candidate : prepared.candidates) {
        prepared.outcomes.push_back(Judge(prepared, candidate.year, present));
        if (prepared.outcomes.back().verdict == YearVerdict::Imported)
            prepared.sections.push_back(candidate);
    }
    for (const int year : request.years) {
        const bool inFile = std::any_of(prepared.candidates.begin(), prepared.candidates.end(),
                                        [year](const HolidaySection& s) { return s.year == year; });
        if (!inFile)
            prepared.outcomes.push_back(
                {year, YearVerdict::NotInFile, true,
                 TrArgs("{1} holds no year {2}", {PathText(request.source), std::to_string(year)})});
    }
    std::sort(prepared.outcomes.begin(), prepared.outcomes.end(),
              [](const YearOutcome& a, const YearOutcome& b) { return a.year < b.year; });

    std::vector<const YearOutcome*> refused;
    for (const YearOutcome& outcome : prepared.outcomes) {
        if (outcome.refused)
            refused.push_back(&outcome);
    }
    if (refused.size() == 1) {
        const YearOutcome& only = *refused.front();
        prepared.error = only.verdict == YearVerdict::Inconsistent
                             ? TrArgs("{1} cannot be imported: {2}", {std::to_string(only.year), only.reason})
                             : only.reason;
    } else if (!refused.empty()) {
        std::vector<int> years;
        for (const YearOutcome* outcome : refused)
            years.push_back(outcome->year);
        prepared.error = TrArgs("the years {1} cannot be imported", {YearList(years)});
    } else if (prepared.sections.empty()) {
        prepared.error = prepared.outcomes.size() == 1
                             ? prepared.outcomes.front().reason
                             : TrArgs("no year of {1} was imported", {PathText(request.source)});
    }
    if (!prepared.Ok())
        return;
    prepared.update = PlanHolidayFileUpdate(prepared.previous, prepared.sections, request.replace);
}

// The file the lock is taken on: the one a symbolic link leads to, which is the one replaced.
std::filesystem::path LockedFile(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error))
        return target;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

// The region the file's years say they are the calendar of; why it cannot be imported as asked.
std::optional<std::string> JudgeFileRegion(PreparedImport& prepared) {
    const ImportRequest& request = prepared.request;
    std::set<std::string> named;
    for (const ProductionYear& year : prepared.calendar.years)
        named.insert(year.region);
    if (named.size() == 1 && named.begin()->empty())
        return std::nullopt;
    const std::string source = PathText(request.source);
    if (named.size() > 1)
        return TrArgs("{1} holds the calendars of more than one region, or a region's and the federal one; "
                      "import each from a file of its own",
                      {source});
    prepared.fileRegion = CanonicalRegionCode(*named.begin());
    if (!prepared.fileRegion)
        return TrArgs("{1} names the region \"{2}\", which is no region's code",
                      {source, MessageText(*named.begin())});
    const std::string& code = *prepared.fileRegion;
    if (!request.region)
        return TrArgs(
            "{1} is the calendar of region {2}, not the federal one; give --region {2} to import it "
            "into the region's own file",
            {source, code});
    if (CanonicalRegionCode(*request.region) != code)
        return TrArgs("{1} is the calendar of region {2}, not of {3}; give --region {2}",
                      {source, code, *request.region});
    return std::nullopt;
}

// A region's file holds only what differs from the federal calendar: its lines whose records the federal
// data holds too (a regional export repeats them) are left out.
std::optional<std::string> KeepRegionsOwnLines(PreparedImport& prepared,
                                               const LookupEnvironment& environment) {
    const LayeredHolidays federal = prepared.request.federal ? LoadGivenHolidays(*prepared.request.federal)
                                                             : LoadLayeredHolidays(environment);
    if (federal.status.state == HolidayFileState::Unreadable)
        return TrArgs("the federal holiday file {1} cannot be read ({2}), and a region's file holds only the "
                      "days that differ from it",
                      {PathText(federal.status.path), DescribeProblem(federal.status)});
    std::set<std::uint64_t> keys;
    for (const HolidayRecord& record : federal.records)
        keys.insert(HolidayKey(record.year, record.month, record.day, record.kind));
    for (HolidaySection& section : prepared.candidates) {
        std::erase_if(section.lines, [&keys](const std::string& line) {
            const ParsedHolidayLine parsed = ParseHolidayLine(line);
            return keys.contains(HolidayKey(parsed.year, parsed.month, parsed.day, parsed.kind));
        });
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path UserHolidayFile(const LookupEnvironment& environment,
                                      const std::optional<std::string>& region) {
    for (const HolidayFileCandidate& candidate : HolidayFileCandidates(environment, TargetName(region))) {
        if (candidate.source == HolidayFileSource::UserData)
            return candidate.path;
    }
    return {};
}

PreparedImport PrepareImport(const ImportRequest& request, const LookupEnvironment& environment) {
    PreparedImport prepared;
    prepared.request = request;
    ImportResult read = ReadProductionFile(request.source);
    if (read.problem) {
        prepared.error = ImportProblemText(request.source, *read.problem);
        return prepared;
    }
    prepared.calendar = std::move(read.calendar);
    prepared.inconsistent = std::move(read.inconsistent);
    if (auto problem = JudgeFileRegion(prepared)) {
        prepared.error = std::move(*problem);
        return prepared;
    }
    const SectionSource source{request.source.filename().string(), prepared.calendar.format};
    for (const ProductionYear& year : prepared.calendar.years) {
        if (!request.years.empty() &&
            std::find(request.years.begin(), request.years.end(), year.year) == request.years.end())
            continue;
        if (year.week == WeekType::Six) {
            // Its days off are Sundays and holidays alone: read as the five-day week's, its working
            // Saturdays would be lost and its moved days taken for the five-day week's.
            prepared.error = ImportProblemText(
                request.source,
                {year.sourceLine, TrArgs("the calendar of {1} is counted for the six-day week; a "
                                         "holiday file holds the five-day week's days",
                                         {std::to_string(year.year)})});
            return prepared;
        }
        HolidaySection section;
        if (const auto problem = GenerateHolidaySection(year, source, section)) {
            prepared.error = ImportProblemText(request.source, *problem);
            return prepared;
        }
        prepared.candidates.push_back(std::move(section));
    }
    if (request.region) {
        if (auto problem = KeepRegionsOwnLines(prepared, environment)) {
            prepared.error = std::move(*problem);
            return prepared;
        }
    }

    prepared.target = request.into ? *request.into : UserHolidayFile(environment, request.region);
    if (prepared.target.empty()) {
        prepared.error = Tr("no place for the holiday file: set HOME or XDG_DATA_HOME, or give --into");
        return prepared;
    }
    if (auto problem = ReadTarget(prepared, environment)) {
        prepared.error = std::move(*problem);
        return prepared;
    }
    Decide(prepared);
    return prepared;
}

std::optional<std::string> ApplyImport(PreparedImport& prepared, const LookupEnvironment& environment,
                                       const AtomicWriteOptions& seams) {
    if (!prepared.Ok())
        return prepared.error;
    std::error_code error;
    const std::filesystem::path folder = prepared.target.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        return TrArgs("cannot create the folder {1}: {2}", {PathText(folder), error.message()});

    // From reading the target to the rename, no other writer runs: what Prepare read may be stale.
    FileLock lock;
    if (auto problem = lock.Acquire(LockedFile(prepared.target), prepared.request.lockWait))
        return problem;
    if (auto problem = ReadTarget(prepared, environment)) {
        prepared.error = std::move(*problem);
        return prepared.error;
    }
    Decide(prepared);
    if (!prepared.Ok())
        return prepared.error;

    AtomicWriteOptions options = seams;
    if (prepared.targetExists) {
        std::filesystem::path backup = prepared.target;
        backup += ".bak";
        options.backup = backup;
        options.previous = prepared.previous;
    }
    return WriteFileAtomically(prepared.target, prepared.update.text, options);
}
