#include "HolidayFileStatus.h"

#include "Translate.h"

#include <cerrno>
#include <cstring>

HolidayFileStatus UnreadableFileStatus(const std::filesystem::path& path, int errorNumber) {
    HolidayFileStatus status;
    status.state = HolidayFileState::Unreadable;
    status.path = path;
    switch (errorNumber) {
    case ENOENT:
        status.problem = HolidayFileProblem::Missing;
        break;
    case EISDIR:
        status.problem = HolidayFileProblem::Directory;
        break;
    case EACCES:
    case EPERM:
        status.problem = HolidayFileProblem::PermissionDenied;
        break;
    default:
        status.problem = HolidayFileProblem::SystemError;
        status.errorNumber = errorNumber;
        break;
    }
    return status;
}

std::string DescribeProblem(const HolidayFileStatus& status) {
    switch (status.problem) {
    case HolidayFileProblem::None:
        return {};
    case HolidayFileProblem::Missing:
        return Tr("no such file");
    case HolidayFileProblem::Directory:
        return Tr("it is a directory");
    case HolidayFileProblem::NotRegularFile:
        return Tr("not a regular file");
    case HolidayFileProblem::PermissionDenied:
        return Tr("permission denied");
    case HolidayFileProblem::Utf16:
        return Tr("UTF-16 is not supported, save as UTF-8");
    case HolidayFileProblem::SystemError:
        if (status.errorNumber == EIO)
            return Tr("input/output error");
        return std::strerror(status.errorNumber); // glibc's own words, in the user's language
    }
    return {};
}

bool LooksLikeUtf16(std::string_view start) {
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        return true;
    if (start.size() < 4)
        return false;
    const auto ascii = [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80U; };
    const bool littleEndian = ascii(start[0]) && start[1] == '\0' && ascii(start[2]) && start[3] == '\0';
    const bool bigEndian = start[0] == '\0' && ascii(start[1]) && start[2] == '\0' && ascii(start[3]);
    return littleEndian || bigEndian;
}
