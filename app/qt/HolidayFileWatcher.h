#pragma once

#include <QFileSystemWatcher>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

// Tells when one of the holiday files the data rests on changes on disk: written in place, replaced by a
// rename (as editors and the import save it), removed, made unreadable, or made where there was none (a
// user's file an import creates, which then comes first). The system tells of changes (no polling); each
// file and its folder are watched, since a rename replaces the file a watch was on, and a folder not made
// yet is waited for in the nearest one that exists. One save comes as a burst of events, so they settle for
// SETTLE_MS before the files' stamps are compared with the last ones, and only a real change calls back:
// other files of the folders changing cost a stat, not a reload.
class HolidayFileWatcher {
public:
    static constexpr int SETTLE_MS = 250;

    explicit HolidayFileWatcher(std::function<void()> changed);

    // Watches `files` from now on, their present state taken as known; empty paths are left out.
    void Watch(const std::vector<std::filesystem::path>& files);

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
    std::vector<std::filesystem::path> m_files;
    std::vector<Stamp> m_stamps;
};
