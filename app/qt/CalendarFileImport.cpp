#include "CalendarFileImport.h"

#include "ImportDrop.h"
#include "data/CalendarDoc.h"

#include <QFileDialog>
#include <QString>
#include <utility>
#include <vector>

CalendarFileImport::CalendarFileImport(QWidget& window, CCalendarDoc* doc,
                                       std::function<void(std::u16string)> imported,
                                       std::function<void()> reloaded)
    : m_window(window), m_doc(doc), m_imported(std::move(imported)), m_reloaded(std::move(reloaded)) {}

void CalendarFileImport::Follow() {
    if (!m_doc)
        return;
    // Every file the data rests on, of each layer, the region's too, and those that would come first if made.
    std::vector<std::filesystem::path> files = m_doc->Provenance().watched;
    if (m_doc->Region()) {
        const auto& region = m_doc->Region()->provenance.watched;
        files.insert(files.end(), region.begin(), region.end());
    }
    m_watcher.Watch(files);
}

void CalendarFileImport::Changed() {
    if (!m_doc)
        return;
    m_doc->Reload(); // the views repaint; the band's note is the window's own
    Follow();
    m_reloaded();
}

std::optional<std::filesystem::path> CalendarFileImport::Droppable(const QMimeData* mime) const {
    if (!m_doc)
        return std::nullopt;
    return DroppedFile(mime);
}

void CalendarFileImport::Open() {
    if (!m_doc)
        return;
    const QString file = QFileDialog::getOpenFileName(
        &m_window, QStringLiteral("Загрузить производственный календарь"), QString(),
        QStringLiteral("Производственный календарь (*.xml *.csv);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    Import(std::filesystem::path(file.toStdString()));
}

void CalendarFileImport::Import(const std::filesystem::path& file) {
    QString loaded;
    if (!ImportDroppedFile(file, *m_doc, MessageBoxPrompts(&m_window), &loaded))
        return;
    Follow();
    m_imported(loaded.toStdU16String());
}
