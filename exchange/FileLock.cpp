#include "FileLock.h"

#include "data/MessageText.h"
#include "data/Translate.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace {

constexpr std::chrono::milliseconds POLL{10};

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// "PID NAME": who holds the lock, for the message of whoever waits.
std::string HolderRecord() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return std::to_string(::getpid()) + ' ' + name + '\n';
}

std::string ReadHolder(int fd) {
    char text[128] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0)
        return {};
    std::string holder(text, static_cast<std::size_t>(got));
    holder = holder.substr(0, holder.find('\n'));
    const auto space = holder.find(' ');
    if (space == std::string::npos || space + 1 == holder.size())
        return holder;
    return holder.substr(0, space) + " (" + holder.substr(space + 1) + ")";
}

bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    lock += ".lock";
    return lock;
}

std::optional<std::string> FileLock::Acquire(const std::filesystem::path& file,
                                             std::chrono::milliseconds wait) {
    const std::filesystem::path path = LockFileOf(file);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!fd.Valid() && errno == ELOOP)
            return TrArgs("cannot lock {1}: the lock file {2} is a symbolic link; remove it",
                          {PathText(file), PathText(path)});
        if (!fd.Valid())
            return TrArgs("cannot lock {1}: the lock file {2}: {3}",
                          {PathText(file), PathText(path), ErrnoText(errno)});
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
            if (!SameFile(fd.Get(), path))
                continue; // the holder before removed it as we opened it: lock the new one
            const std::string holder = HolderRecord();
            if (::ftruncate(fd.Get(), 0) == 0)
                (void)!::pwrite(fd.Get(), holder.data(), holder.size(), 0);
            m_fd = std::move(fd);
            m_path = path;
            return std::nullopt;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return TrArgs("cannot lock {1}: {2}", {PathText(file), ErrnoText(errno)});
        if (std::chrono::steady_clock::now() >= deadline) {
            const std::string holder = ReadHolder(fd.Get());
            return holder.empty()
                       ? TrArgs("{1} is being changed by another program; nothing was written, try again",
                                {PathText(file)})
                       : TrArgs("{1} is being changed by process {2}; nothing was written, try again when it "
                                "has finished",
                                {PathText(file), MessageText(holder)});
        }
        std::this_thread::sleep_for(POLL);
    }
}

FileLock::~FileLock() {
    // Removed while still held: a writer that opened it meanwhile sees it gone and locks a new one.
    if (m_fd.Valid())
        ::unlink(m_path.c_str());
}
