#include "AtomicFile.h"

#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/UniqueFd.h"
#include "data/WriteAll.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string CannotWrite(const std::filesystem::path& path, int error) {
    return TrArgs("cannot write {1}: {2}", {PathText(path), ErrnoText(error)});
}

// A new file beside `target` that nobody else has opened.
UniqueFd CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000);
        UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd.Valid() || errno != EEXIST)
            return fd;
    }
    return UniqueFd(-1);
}

// Temporary files of our own naming, "<name>.tmp-PID-N", whose process is gone: a writer killed between
// creating and renaming one. Removed before the next write of the same file.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code error;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() ||
            rest.find_first_not_of("0123456789-") != std::string_view::npos ||
            rest.find('-', dash + 1) != std::string_view::npos || dash > 9)
            continue;
        const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    const UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid() || ::fsync(fd.Get()) != 0)
        return CannotWrite(folder, errno);
    return std::nullopt;
}

std::optional<std::string> Replace(const std::filesystem::path& target, std::string_view bytes,
                                   const AtomicWriteOptions& options) {
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    std::filesystem::path temporary;
    UniqueFd fd = CreateTemporary(target, temporary);
    if (!fd.Valid())
        return CannotWrite(target, errno);
    const auto fail = [&temporary](const std::filesystem::path& what, int error) {
        ::unlink(temporary.c_str());
        return CannotWrite(what, error);
    };
    if (existed && ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return fail(target, errno);
    if (const int error = WriteAll(fd.Get(), bytes); error != 0)
        return fail(target, error);
    if (::fsync(fd.Get()) != 0)
        return fail(target, errno);
    if (options.beforeRename)
        options.beforeRename(temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(target, errno);
    return SyncFolder(target.parent_path());
}

} // namespace

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                               const AtomicWriteOptions& options) {
    std::filesystem::path resolved = target;
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        struct stat file {};
        if (::stat(target.c_str(), &file) != 0)
            return TrArgs("{1} is a symbolic link to a file that does not exist", {PathText(target)});
        std::error_code error;
        resolved = std::filesystem::weakly_canonical(target, error);
        if (error)
            return CannotWrite(target, error.value());
    }
    RemoveStaleTemporaries(resolved);
    if (options.backup && options.previous) {
        RemoveStaleTemporaries(*options.backup);
        if (auto problem = Replace(*options.backup, *options.previous, {}))
            return problem;
    }
    return Replace(resolved, bytes, options);
}
