#include "HolidayFileWatcher.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace {

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace

HolidayFileWatcher::HolidayFileWatcher(std::function<void()> changed) : m_changed(std::move(changed)) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SETTLE_MS);
    QObject::connect(&m_settle, &QTimer::timeout, [this] { Settled(); });
    // Every event restarts the wait: the file is looked at once the burst is over.
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, [this] { m_settle.start(); });
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, [this] { m_settle.start(); });
}

HolidayFileWatcher::Stamp HolidayFileWatcher::StampOf(const std::filesystem::path& file) {
    struct stat info {};
    Stamp stamp;
    if (::stat(file.c_str(), &info) != 0) {
        stamp.error = errno;
        return stamp;
    }
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedSeconds = info.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
    stamp.changedSeconds = info.st_ctim.tv_sec;
    stamp.changedNanoseconds = info.st_ctim.tv_nsec;
    stamp.mode = info.st_mode;
    return stamp;
}

void HolidayFileWatcher::Watch(const std::vector<std::filesystem::path>& files) {
    m_settle.stop();
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    m_files.clear();
    for (const std::filesystem::path& file : files) {
        if (!file.empty())
            m_files.push_back(file);
    }
    m_stamps.clear();
    for (const std::filesystem::path& file : m_files)
        m_stamps.push_back(StampOf(file));
    AddPaths();
}

void HolidayFileWatcher::AddPaths() {
    // A watch ends with the file it was on (removed, or replaced by a rename); the folder's goes on. A
    // folder that is not there yet is watched for in the nearest one that is.
    std::error_code error;
    for (const std::filesystem::path& file : m_files) {
        const QString name = PathText(file);
        if (std::filesystem::exists(file, error) && !m_watcher.files().contains(name))
            m_watcher.addPath(name);
        std::filesystem::path folder = FolderOf(file);
        while (!std::filesystem::is_directory(folder, error) && folder.has_parent_path() &&
               folder.parent_path() != folder)
            folder = folder.parent_path();
        const QString folderName = PathText(folder);
        if (std::filesystem::is_directory(folder, error) && !m_watcher.directories().contains(folderName))
            m_watcher.addPath(folderName);
    }
}

void HolidayFileWatcher::Settled() {
    AddPaths();
    std::vector<Stamp> now;
    for (const std::filesystem::path& file : m_files)
        now.push_back(StampOf(file));
    if (now == m_stamps)
        return;
    m_stamps = std::move(now);
    m_changed();
}
