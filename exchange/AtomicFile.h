#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Replaces a file so that a crash or a full disk leaves either the old or the new file whole: the bytes
// go to a temporary file in the same folder, are synced, and the temporary file is renamed over the target;
// then the folder is synced. A symbolic link is followed, so the file it points to is replaced.
struct AtomicWriteOptions {
    // When set, the previous bytes are first written (the same way) to this file.
    std::optional<std::filesystem::path> backup;
    std::optional<std::string> previous; // the bytes the backup receives
    // Called after the temporary file is synced and before it is renamed: a seam for crash tests.
    std::function<void(const std::filesystem::path& temporary)> beforeRename;
};

// An error message (translated), or none on success.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                                             std::string_view bytes,
                                                             const AtomicWriteOptions& options = {});
