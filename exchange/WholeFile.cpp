#include "WholeFile.h"

#include "data/Translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t NewFileMode(const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::filesystem::path Resolved(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error))
        return target;
    const auto resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

} // namespace

FileReplacement::FileReplacement(const std::filesystem::path& target) : m_target(Resolved(target)) {
    const std::filesystem::path folder = m_target.has_parent_path() ? m_target.parent_path() : ".";
    std::string pattern = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0) {
        Fail(std::strerror(errno));
        return;
    }
    m_temporary = pattern;
    if (::fchmod(m_fd, NewFileMode(m_target)) != 0)
        Fail(std::strerror(errno));
}

FileReplacement::~FileReplacement() {
    Close();
    if (!m_committed && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

bool FileReplacement::Fail(const std::string& reason) {
    if (m_error.empty())
        m_error = TrArgs("cannot write {1}: {2}", {m_target.string(), reason});
    return false;
}

bool FileReplacement::Write(std::string_view bytes) {
    if (m_fd < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(std::strerror(errno));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void FileReplacement::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FileReplacement::Commit() {
    if (!m_error.empty() || m_temporary.empty())
        return false;
    const int fd = m_fd >= 0 ? m_fd : ::open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int syncError = errno;
    if (fd != m_fd && fd >= 0)
        ::close(fd);
    Close();
    if (!synced)
        return Fail(std::strerror(syncError));
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return Fail(std::strerror(errno));
    m_committed = true;
    return true;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    FileReplacement replacement(file);
    if (replacement.Write(bytes) && replacement.Commit())
        return true;
    error = replacement.Error();
    return false;
}
