#pragma once

#include "data/UniqueFd.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// The advisory lock every writer of a holiday file holds from reading it to renaming the new file over it,
// so two imports at once cannot lose each other's years. A lock on the file itself would not do: the rename
// puts a new file in its place. So the lock is "<file>.lock" beside it, locked with flock(2); the holder
// writes its process id and name into it for whoever waits, and removes it when done. A writer that finds
// the lock file gone or replaced after locking it locks the new one.
class FileLock {
public:
    static constexpr std::chrono::milliseconds DEFAULT_WAIT{5000};

    FileLock() = default;
    FileLock(FileLock&&) = default;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Locks `file` (its lock file, created when needed), waiting at most `wait`. An error message
    // (translated, naming the holder when it waited in vain), or none once the lock is held.
    [[nodiscard]] std::optional<std::string> Acquire(const std::filesystem::path& file,
                                                     std::chrono::milliseconds wait = DEFAULT_WAIT);

    [[nodiscard]] bool Held() const { return m_fd.Valid(); }

    [[nodiscard]] static std::filesystem::path LockFileOf(const std::filesystem::path& file);

private:
    UniqueFd m_fd{-1};
    std::filesystem::path m_path;
};
