#pragma once

#include <filesystem>
#include <string_view>

// A fresh directory for one test, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    // Writes `bytes` to `name` under the directory, creating folders on the way; returns the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};
