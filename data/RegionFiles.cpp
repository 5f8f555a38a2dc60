#include "RegionFiles.h"

#include "FileChunks.h"
#include "TextDecoding.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The names sit in the file's first lines: reading stops keeping bytes after these.
constexpr std::size_t HEADER_LIMIT = 4096;

bool IsAsciiAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiAlnum(char c) {
    return IsAsciiAlpha(c) || (c >= '0' && c <= '9');
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A name goes into titles, messages and terminals: control characters (which could move a terminal's
// cursor) and the byte-order mark are left out, and a name is kept to a title's length, a cut one ending in
// "…" so no one takes it for the whole name.
std::u16string ShownName(std::u16string_view text) {
    constexpr std::size_t NAME_LIMIT = 120;
    std::u16string shown;
    for (const char16_t c : text) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF || (shown.empty() && c == u' '))
            continue;
        if (shown.size() == NAME_LIMIT) {
            shown += u'…';
            break;
        }
        shown += c;
    }
    return shown;
}

} // namespace

std::optional<std::string> CanonicalRegionCode(std::string_view text) {
    if (text.size() < 4 || text.size() > 6 || !IsAsciiAlpha(text[0]) || !IsAsciiAlpha(text[1]) ||
        text[2] != '-')
        return std::nullopt;
    if (!std::all_of(text.begin() + 3, text.end(), IsAsciiAlnum))
        return std::nullopt;
    std::string code(text);
    std::transform(code.begin(), code.end(), code.begin(), Upper);
    return code;
}

fs::path RegionFileRelativePath(std::string_view code) {
    return fs::path(REGION_FOLDER) / (std::string(code) + ".txt");
}

std::optional<HolidayFileCandidate> FindRegionFile(const LookupEnvironment& env, std::string_view code) {
    return FindHolidayFile(env, RegionFileRelativePath(code));
}

std::optional<fs::path> DanglingRegionFile(const LookupEnvironment& env, std::string_view code) {
    if (FindRegionFile(env, code))
        return std::nullopt;
    for (const HolidayFileCandidate& candidate : HolidayFileCandidates(env, RegionFileRelativePath(code))) {
        std::error_code error;
        if (!candidate.path.empty() && fs::is_symlink(fs::symlink_status(candidate.path, error)))
            return candidate.path;
    }
    return std::nullopt;
}

std::optional<std::string> RegionCodeOfPath(const fs::path& path) {
    const fs::path parent = path.parent_path();
    if (path.extension() != ".txt" || parent.filename() != REGION_FOLDER)
        return std::nullopt;
    const std::string stem = path.stem().string();
    const auto code = CanonicalRegionCode(stem);
    if (!code || *code != stem)
        return std::nullopt;
    return code;
}

RegionNames RegionNamesFromBytes(std::string_view bytes) {
    RegionNames names;
    bytes = bytes.substr(0, HEADER_LIMIT);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    for (bool first = true; !bytes.empty(); first = false) {
        const auto end = bytes.find_first_of("\r\n");
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.empty())
            continue;
        if (!line.starts_with('#'))
            break;
        line.remove_prefix(1);
        // Shown in the window and on stdout: a Windows-1251 line decodes like every line of the file.
        const std::string text = TrimSpaces(ToUtf8(ShownName(DecodeLinePart(line, line))));
        if (first)
            names.name = text;
        else if (text.starts_with(GENITIVE_KEY))
            names.genitive = TrimSpaces(std::string_view(text).substr(GENITIVE_KEY.size()));
    }
    return names;
}

RegionNames ReadRegionNames(const fs::path& path) {
    std::string start;
    (void)ReadFileChunks(path, [&start](std::string_view chunk) {
        if (start.size() < HEADER_LIMIT)
            start.append(chunk.substr(0, HEADER_LIMIT - start.size()));
    });
    return RegionNamesFromBytes(start);
}

std::vector<RegionEntry> AvailableRegions(const LookupEnvironment& env) {
    std::vector<RegionEntry> regions;
    std::set<std::string> seen;
    for (const HolidayFileCandidate& folder : HolidayFileCandidates(env, REGION_FOLDER)) {
        if (folder.path.empty())
            continue;
        std::error_code error;
        fs::directory_iterator it(folder.path, error);
        if (error)
            continue;
        std::vector<fs::path> files;
        for (; it != fs::directory_iterator(); it.increment(error)) {
            if (error)
                break;
            std::error_code missing;
            if (it->path().extension() == ".txt" && fs::exists(it->path(), missing))
                files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const auto code = CanonicalRegionCode(file.stem().string());
            // A file named in lower case is not what the look-up of the canonical name finds.
            if (!code || *code != file.stem().string() || !seen.insert(*code).second)
                continue;
            RegionNames names = ReadRegionNames(file);
            if (names.name.empty())
                names.name = *code;
            regions.push_back({*code, std::move(names), {file, folder.source}});
        }
    }
    std::stable_sort(regions.begin(), regions.end(),
                     [](const RegionEntry& a, const RegionEntry& b) { return a.names.name < b.names.name; });
    return regions;
}
