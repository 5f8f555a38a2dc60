#pragma once

#include "HolidayFileWatcher.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CCalendarDoc;
class QMimeData;
class QWidget;

// The window's holiday files: a production-calendar file dropped on the window or opened with Ctrl+O is
// imported (after the user's yes), and every file the document's data rests on is watched, so that a change
// on disk is read again at once. Without a document it does nothing.
class CalendarFileImport {
public:
    // The questions are `window`'s; `imported` gets what was loaded («Загружен 2027 год: …») and
    // `reloaded` is called after the files changed and the document read them again.
    CalendarFileImport(QWidget& window, CCalendarDoc* doc, std::function<void(std::u16string)> imported,
                       std::function<void()> reloaded);

    // Watches the files the document reads now (they may be others after a reload, a region or an import).
    void Follow();
    // The one local file a drag carries, when there is a document to import it into.
    [[nodiscard]] std::optional<std::filesystem::path> Droppable(const QMimeData* mime) const;
    // A file dialog, then the same import as a dropped file.
    void Open();
    // Asks, imports `file` into the holiday file and tells `imported`.
    void Import(const std::filesystem::path& file);

private:
    void Changed();

    QWidget& m_window;
    CCalendarDoc* m_doc;
    std::function<void(std::u16string)> m_imported;
    std::function<void()> m_reloaded;
    HolidayFileWatcher m_watcher{[this] { Changed(); }};
};
