#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// How the document's holiday data was obtained: the figures rest on it, so the user is told.
enum class HolidayFileState {
    Read,       // a file was found and read (perhaps without a usable line)
    NotFound,   // the look-up found no file: Saturday and Sunday off, no holidays
    Unreadable, // a file was named or found but could not be read: the same defaults
};

// Why a file could not be read.
enum class HolidayFileProblem {
    None,
    Missing,
    Directory,
    NotRegularFile, // a FIFO, a device, a socket
    PermissionDenied,
    Utf16,
    SystemError, // any other failure of the system; errorNumber holds its errno
};

struct HolidayFileStatus {
    HolidayFileState state = HolidayFileState::NotFound;
    HolidayFileProblem problem = HolidayFileProblem::None;
    int errorNumber = 0;
    std::filesystem::path path; // the file read or tried; empty when the look-up found none

    [[nodiscard]] bool operator==(const HolidayFileStatus&) const = default;
};

// The status of a file that could not be read for the system's error `errorNumber`.
[[nodiscard]] HolidayFileStatus UnreadableFileStatus(const std::filesystem::path& path, int errorNumber);

// The reason in the user's language, e.g. "permission denied"; empty for HolidayFileProblem::None.
[[nodiscard]] std::string DescribeProblem(const HolidayFileStatus& status);

// True when `start`, the first bytes of a file, are UTF-16 text: a UTF-16 byte-order mark, or ASCII
// characters each with a NUL byte beside it.
[[nodiscard]] bool LooksLikeUtf16(std::string_view start);
