#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

class CCalendarDoc;
struct LoadedFormats;
class QMimeData;
class QWidget;

// A production-calendar file dropped onto the main window: the window asks before it imports the years
// the file holds into the holiday file it reads, then shows the first of them at once.

// The one local file a drag carries, or none.
[[nodiscard]] std::optional<std::filesystem::path> DroppedFile(const QMimeData* mime);

// How the import talks to the user; the window's default uses message boxes, tests answer themselves.
struct ImportPrompts {
    // A yes/no question with the details of what will change; true to go on.
    std::function<bool(const QString& text, const QString& details)> ask;
    std::function<void(const QString& text)> tell;
    // Which of `options` (buttons, in order; the last cancels) the user picks; its index.
    std::function<int(const QString& text, const QStringList& options)> choose;
};

[[nodiscard]] ImportPrompts MessageBoxPrompts(QWidget* parent);

// True when the file was imported and `doc` now shows it; `loaded`, if given, then says what was loaded
// ("Загружен 2027 год: 13 строк"). The question names the calendar that receives the file and says exactly
// what changes: a year added, replaced, or nothing new. A file that names a region goes only into that
// region's calendar, which `doc` then shows; with a region chosen, the user first chooses whether a federal
// file goes into the federal calendar or the region's.
bool ImportDroppedFile(const std::filesystem::path& file, CCalendarDoc& doc, const ImportPrompts& prompts,
                       QString* loaded = nullptr);

// The same with the formats module given: when it could not be loaded, the user is told why.
bool ImportDroppedFile(const std::filesystem::path& file, CCalendarDoc& doc, const ImportPrompts& prompts,
                       const LoadedFormats& formats, QString* loaded = nullptr);

struct PreparedImport;
// "Загружен 2027 год: 13 строк", a year after another; a region's import says whose calendar it went into.
[[nodiscard]] QString LoadedText(const PreparedImport& prepared);
