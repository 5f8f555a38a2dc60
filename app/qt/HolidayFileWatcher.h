#pragma once

#include <QFileSystemWatcher>
#include <QTimer>
#include <filesystem>
#include <functional>

// Tells when the holiday file in use changes on disk: written in place, replaced by a rename (as editors
// and the import save it), removed, or made unreadable. The system tells of changes (no polling); the file
// and its folder are both watched, since a rename replaces the file a watch was on. One save comes as a
// burst of events, so they settle for SETTLE_MS before the file's stamp is compared with the last one, and
// only a real change calls back: other files of the folder changing cost a stat, not a reload.
class HolidayFileWatcher {
public:
    static constexpr int SETTLE_MS = 250;

    explicit HolidayFileWatcher(std::function<void()> changed);

    // Watches `file` from now on, its present state taken as known; an empty path watches nothing.
    void Watch(const std::filesystem::path& file);

    // What is known of a file without reading it: whether and how it exists, its identity, size and times.
    struct Stamp {
        int error = 0; // errno of stat(), 0 when it succeeded
        unsigned long long device = 0, inode = 0;
        long long size = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;
        long long changedSeconds = 0, changedNanoseconds = 0;
        unsigned mode = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    [[nodiscard]] static Stamp StampOf(const std::filesystem::path& file);

private:
    void Settled();
    void AddPaths();

    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::filesystem::path m_file;
    Stamp m_stamp;
};
