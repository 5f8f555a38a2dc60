#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new file made beside `target` and renamed over it only when complete, so nobody ever reads half
// of it and a failed write leaves the old file as it was. The new file takes the old one's permissions,
// or the usual ones for a new file; a symbolic link is followed, not replaced.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& target);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Removes the new file unless it was committed.
    ~FileReplacement();

    // False when the new file could not be made; Error() says why.
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    [[nodiscard]] const std::filesystem::path& TemporaryPath() const { return m_temporary; }

    bool Write(std::string_view bytes);
    // Closes the descriptor, for writers that reopen the new file by name.
    void Close();
    // Syncs the new file and renames it over the target.
    bool Commit();

    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& reason);

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_committed = false;
    std::string m_error;
};

// Writes `bytes` to `file` whole or not at all; on failure `error` names the file and the reason.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);
