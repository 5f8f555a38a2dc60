#include "ImportDrop.h"

#include "app/FormatsLoader.h"
#include "data/CalendarDoc.h"

#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QString YearsText(const PreparedImport& prepared) {
    QStringList years;
    for (const HolidaySection& section : prepared.sections)
        years << QString::number(section.year);
    return years.join(QStringLiteral(", "));
}

// What will change, in the user's words, and the lines themselves for the details.
QString ChangesText(const PreparedImport& prepared) {
    QString text;
    if (!prepared.targetExists)
        text += QStringLiteral("Будет создан файл %1").arg(FromPath(prepared.target)) +
                (prepared.createdFrom ? QStringLiteral(" (копия %1)").arg(FromPath(*prepared.createdFrom))
                                      : QString()) +
                QStringLiteral(".\n");
    else
        text += QStringLiteral("Файл %1 будет дополнен; прежний сохранится как %1.bak.\n")
                    .arg(FromPath(prepared.target));
    for (const HolidaySection& section : prepared.sections) {
        const std::size_t replaced = prepared.update.existing.at(section.year);
        text += QStringLiteral("%1 год: строк с датами — %2").arg(section.year).arg(RecordCount(section));
        if (replaced > 0)
            text += QStringLiteral(", вместо прежних %1").arg(replaced);
        text += QStringLiteral(".\n");
    }
    // The years left out, and why: the same rules as the command line's.
    for (const YearOutcome& outcome : prepared.outcomes) {
        if (outcome.verdict == YearVerdict::AlreadyThere)
            text += QStringLiteral("%1 год пропущен: он уже есть в файле.\n").arg(outcome.year);
        else if (outcome.verdict == YearVerdict::Inconsistent)
            text += QStringLiteral("%1 год пропущен: итоги строки расходятся со списками дней (%2).\n")
                        .arg(outcome.year)
                        .arg(QString::fromStdString(outcome.reason));
    }
    return text;
}

QString LinesText(const PreparedImport& prepared) {
    QString text;
    for (const HolidaySection& section : prepared.sections) {
        text += QString::fromStdString(section.header) + QLatin1Char('\n');
        for (const std::string& line : section.lines)
            text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    return text;
}

// Tells the user why, and says nothing was imported.
bool NotImported(const ImportPrompts& prompts, const std::string& why) {
    prompts.tell(QStringLiteral("Файл не импортирован:\n%1").arg(QString::fromStdString(why)));
    return false;
}

} // namespace

std::optional<std::filesystem::path> DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1 ||
        !mime->urls().front().isLocalFile())
        return std::nullopt;
    return std::filesystem::path(mime->urls().front().toLocalFile().toStdString());
}

ImportPrompts MessageBoxPrompts(QWidget* parent) {
    const QString title = QStringLiteral("Импорт производственного календаря");
    return {[parent, title](const QString& text, const QString& details) {
                QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                                parent);
                box.setDefaultButton(QMessageBox::Yes);
                box.setDetailedText(details);
                return box.exec() == QMessageBox::Yes;
            },
            [parent, title](const QString& text) { QMessageBox::warning(parent, title, text); }};
}

bool ImportDroppedFile(const std::filesystem::path& file, CCalendarDoc& doc, const ImportPrompts& prompts) {
    return ImportDroppedFile(file, doc, prompts, Formats());
}

bool ImportDroppedFile(const std::filesystem::path& file, CCalendarDoc& doc, const ImportPrompts& prompts,
                       const LoadedFormats& formats) {
    if (formats.module == nullptr)
        return NotImported(prompts, formats.error);
    ImportRequest request;
    request.source = file;
    // A file named on the command line is the one to change; otherwise the user's own file.
    if (doc.HolidaySource() && doc.HolidaySource()->source == HolidayFileSource::CommandLine)
        request.into = doc.HolidaySource()->path;
    const LookupEnvironment environment = LookupEnvironment::FromProcess();
    PreparedImport prepared = formats.module->prepareImport({request, environment});
    // Nothing to import but years the file already has: the question becomes whether to replace them.
    const bool replacing =
        !prepared.Ok() && prepared.sections.empty() && !prepared.YearsWith(YearVerdict::AlreadyThere).empty();
    if (replacing) {
        request.replace = true;
        prepared = formats.module->prepareImport({request, environment});
    }
    if (!prepared.Ok())
        return NotImported(prompts, prepared.error);
    const QString question =
        replacing
            ? QStringLiteral("В файле %1 уже есть даты на эти годы (%2). Заменить их данными из %3?\n\n")
                  .arg(FromPath(prepared.target), YearsText(prepared), FromPath(file.filename()))
            : QStringLiteral("Импортировать производственный календарь (%1) из файла %2?\n\n")
                  .arg(YearsText(prepared), FromPath(file.filename()));
    if (!prompts.ask(question + ChangesText(prepared), LinesText(prepared)))
        return false;
    if (const auto problem = formats.module->applyImport({prepared, environment}))
        return NotImported(prompts, *problem);
    doc.ReloadHolidays(prepared.target, prepared.sections.front().year);
    return true;
}
