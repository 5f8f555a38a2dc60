#include "ProductionFile.h"

#include "ProductionCsvReader.h"
#include "ProductionXmlReader.h"
#include "data/HolidayFileStatus.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/UniqueFd.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// The line of the first NUL byte: text files of both formats never hold one.
std::uint64_t NulLine(std::string_view bytes) {
    const auto nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return 0;
    std::uint64_t line = 1;
    for (std::size_t i = 0; i < nul; ++i)
        line += bytes[i] == '\n' ? 1 : 0;
    return line;
}

// The data set's header saved by a Windows program in its Cyrillic code page.
bool LooksLikeWindows1251Csv(std::string_view bytes) {
    constexpr std::string_view HEADER_1251 = "\xC3\xEE\xE4/\xCC\xE5\xF1\xFF\xF6"; // "Год/Месяц"
    const auto first = bytes.find_first_not_of(" \t\r\n\"");
    return first != std::string_view::npos && bytes.substr(first).starts_with(HEADER_1251);
}

bool LooksLikeXml(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const auto first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

std::string ModificationDate(const struct stat& info) {
    std::tm local{};
    if (localtime_r(&info.st_mtime, &local) == nullptr)
        return {};
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

ImportResult Failure(std::uint64_t line, std::string message) {
    return {{}, ImportProblem{line, std::move(message)}, {}};
}

} // namespace

ImportResult ReadProductionBytes(std::string_view bytes) {
    if (bytes.empty())
        return Failure(0, Tr("the file is empty"));
    if (LooksLikeUtf16(bytes))
        return Failure(0, Tr("the file is in UTF-16; save it as UTF-8"));
    if (LooksLikeWindows1251Csv(bytes))
        return Failure(1, Tr("the file is in Windows-1251; save it as UTF-8"));
    if (const std::uint64_t line = NulLine(bytes); line != 0)
        return Failure(line, Tr("binary data, not a production calendar"));
    if (LooksLikeXml(bytes))
        return ReadProductionXml(bytes);
    if (LooksLikeProductionCsv(bytes))
        return ReadProductionCsv(bytes);
    return Failure(1, Tr("neither the XML production calendar nor the CSV data set"));
}

ImportResult ReadProductionFile(const std::filesystem::path& path) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0)
        return Failure(0, std::error_code(errno, std::generic_category()).message());
    if (!S_ISREG(info.st_mode))
        return Failure(0, Tr("not a regular file"));
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > MAX_PRODUCTION_FILE)
        return Failure(0, TrArgs("the file has {1} bytes; a production calendar has at most {2}",
                                 {std::to_string(size), std::to_string(MAX_PRODUCTION_FILE)}));
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(0, std::error_code(errno, std::generic_category()).message());
        if (got == 0)
            break; // the file shrank while being read
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    ImportResult result = ReadProductionBytes(bytes);
    if (!result.problem && result.calendar.format == ProductionFormat::Csv) {
        for (ProductionYear& year : result.calendar.years)
            year.formed = ModificationDate(info);
    }
    return result;
}

std::string ImportProblemText(const std::filesystem::path& path, const ImportProblem& problem) {
    if (problem.line == 0)
        return PathText(path) + ": " + problem.message;
    return PathText(path) + ":" + std::to_string(problem.line) + ": " + problem.message;
}
