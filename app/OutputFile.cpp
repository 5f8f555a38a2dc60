#include "OutputFile.h"

#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/WriteAll.h"
#include "exchange/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string CannotWrite(const std::filesystem::path& target, int errorNumber) {
    return TrArgs("cannot write {1}: {2}", {PathText(target), std::strerror(errorNumber)});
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
    return WriteFileAtomically(target, bytes);
}
