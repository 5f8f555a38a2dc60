#include "FileChunks.h"

#include "UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

HolidayFileStatus ReadFileChunks(const std::filesystem::path& path,
                                 const std::function<void(std::string_view)>& sink) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid())
        return UnreadableFileStatus(path, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return UnreadableFileStatus(path, errno);
    if (S_ISDIR(info.st_mode))
        return UnreadableFileStatus(path, EISDIR);
    if (!S_ISREG(info.st_mode)) {
        HolidayFileStatus status = UnreadableFileStatus(path, 0);
        status.problem = HolidayFileProblem::NotRegularFile;
        status.errorNumber = 0;
        return status;
    }
    HolidayFileStatus status;
    status.state = HolidayFileState::Read;
    status.path = path;

    constexpr std::size_t CHUNK = 64 * 1024;
    std::vector<char> buffer(CHUNK);
    auto remaining = static_cast<std::uint64_t>(info.st_size);
    while (remaining > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, CHUNK));
        const ssize_t got = ::read(fd.Get(), buffer.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return UnreadableFileStatus(path, errno);
        if (got == 0)
            break; // a file that shrank gives what it still had
        sink(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        remaining -= static_cast<std::uint64_t>(got);
    }
    return status;
}
