#include "OutputFile.h"

#include "WriteAll.h"
#include "data/Translate.h"
#include "data/UniqueFd.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string CannotWrite(const std::filesystem::path& target, int errorNumber) {
    return TrArgs("cannot write {1}: {2}", {target.string(), std::strerror(errorNumber)});
}

// The file the name stands for: a symbolic link is followed, so the link stays and its file is replaced.
std::filesystem::path Resolved(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error))
        return target;
    const auto resolved = std::filesystem::canonical(target, error);
    return error ? target : resolved;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666U & ~mask);
}

} // namespace

std::optional<std::string> CheckOutputTarget(const std::filesystem::path& target) {
    if (target == STDOUT_NAME)
        return std::nullopt;
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return CannotWrite(target, errno);
    }
    if (S_ISLNK(info.st_mode) && ::stat(target.c_str(), &info) != 0)
        return TrArgs("{1} is a symbolic link to nothing: not replaced", {target.string()});
    if (S_ISDIR(info.st_mode))
        return TrArgs("{1} is a directory: not replaced", {target.string()});
    if (!S_ISREG(info.st_mode))
        return TrArgs("{1} is not a regular file: not replaced", {target.string()});
    return std::nullopt;
}

std::optional<std::string> WriteOutputFile(const std::filesystem::path& target, std::string_view bytes) {
    if (target == STDOUT_NAME) {
        if (const int error = WriteAll(STDOUT_FILENO, bytes); error != 0)
            return TrArgs("cannot write the output: {1}", {std::strerror(error)});
        return std::nullopt;
    }
    if (auto refused = CheckOutputTarget(target))
        return refused;
    const std::filesystem::path file = Resolved(target);
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    std::string temporary = (folder / ".tarvelo-XXXXXX").string();
    const UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.Valid())
        return CannotWrite(target, errno);

    struct stat existing {};
    const mode_t mode = ::stat(file.c_str(), &existing) == 0 ? (existing.st_mode & 07777U) : NewFileMode();
    int error = WriteAll(fd.Get(), bytes);
    if (error == 0 && ::fchmod(fd.Get(), mode) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return CannotWrite(target, error);
    }
    return std::nullopt;
}
