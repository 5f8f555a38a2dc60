#include "ImportDrop.h"

#include "app/FormatsLoader.h"
#include "data/CalendarDoc.h"
#include "data/RegionFiles.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <string>
#include <vector>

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

// The dated lines the previous file holds for `year`, in its order.
std::vector<std::string> PreviousLines(const PreparedImport& prepared, int year) {
    std::vector<std::string> lines;
    const std::string suffix = "." + std::to_string(year);
    std::size_t start = 0;
    while (start < prepared.previous.size()) {
        std::size_t end = prepared.previous.find('\n', start);
        if (end == std::string::npos)
            end = prepared.previous.size();
        std::string line = prepared.previous.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // "-DD.MM.YYYY text": a sign, then the date.
        if (line.size() >= 11 && (line[0] == '+' || line[0] == '-' || line[0] == '!') &&
            line.compare(6, suffix.size(), suffix) == 0)
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// How a year's import changes the file: adds it, replaces it, or brings nothing new.
enum class YearChange { Adds, Replaces, NothingNew };

YearChange ChangeOf(const PreparedImport& prepared, const HolidaySection& section) {
    const auto existing = prepared.update.existing.find(section.year);
    if (existing == prepared.update.existing.end() || existing->second == 0)
        return YearChange::Adds;
    std::vector<std::string> before = PreviousLines(prepared, section.year);
    std::vector<std::string> after = section.lines;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    return before == after ? YearChange::NothingNew : YearChange::Replaces;
}

// What will change, in the user's words, and the lines themselves for the details.
QString ChangesText(const PreparedImport& prepared) {
    QString text;
    bool anyChange = false;
    QString years;
    for (const HolidaySection& section : prepared.sections) {
        const std::size_t count = RecordCount(section);
        switch (ChangeOf(prepared, section)) {
        case YearChange::Adds:
            anyChange = true;
            years +=
                QStringLiteral("%1 год будет добавлен: строк с датами — %2.\n").arg(section.year).arg(count);
            break;
        case YearChange::Replaces:
            anyChange = true;
            years += QStringLiteral("%1 год будет заменён: строк с датами — %2 вместо прежних %3.\n")
                         .arg(section.year)
                         .arg(count)
                         .arg(prepared.update.existing.at(section.year));
            break;
        case YearChange::NothingNew:
            years += QStringLiteral("%1 год: ничего нового — в файле уже те же %2 строк с датами.\n")
                         .arg(section.year)
                         .arg(count);
            break;
        }
    }
    if (!prepared.targetExists)
        text += QStringLiteral("Будет создан файл %1").arg(FromPath(prepared.target)) +
                (prepared.createdFrom ? QStringLiteral(" (копия %1)").arg(FromPath(*prepared.createdFrom))
                                      : QString()) +
                QStringLiteral(".\n");
    else if (anyChange)
        text += QStringLiteral("Файл %1 будет изменён; прежний сохранится как %1.bak.\n")
                    .arg(FromPath(prepared.target));
    else
        text += QStringLiteral("Файл %1 не изменится по существу.\n").arg(FromPath(prepared.target));
    text += years;
    // The years left out, and why: the same rules as the command line's.
    for (const YearOutcome& outcome : prepared.outcomes) {
        if (outcome.verdict == YearVerdict::AlreadyThere)
            text += QStringLiteral("%1 год пропущен: он уже есть в файле.\n").arg(outcome.year);
        else if (outcome.verdict == YearVerdict::SameAsFederal)
            text += QStringLiteral("%1 год пропущен: все его дни — как в федеральном календаре.\n")
                        .arg(outcome.year);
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

// The region's name as its file gives it, else its code: «Республика Татарстан».
QString RegionTitle(const std::string& code, const CCalendarDoc& doc, const LookupEnvironment& environment) {
    std::string name;
    if (doc.Region() && doc.Region()->code == code)
        name = doc.Region()->names.name;
    else if (const auto file = FindRegionFile(environment, code))
        name = ReadRegionNames(file->path).name;
    return QStringLiteral("«%1»").arg(QString::fromStdString(name.empty() ? code : name));
}

// Which calendar a federal file goes into while a region is chosen: none when the user cancels.
std::optional<std::optional<std::string>> ChooseCalendar(const std::filesystem::path& file,
                                                         const PreparedImport& prepared,
                                                         const CCalendarDoc& doc, const QString& region,
                                                         const ImportPrompts& prompts) {
    QStringList years;
    for (const ProductionYear& year : prepared.calendar.years)
        years << QString::number(year.year);
    const QString text =
        QStringLiteral("В какой календарь загрузить производственный календарь (%1) из файла %2?\n\n"
                       "Федеральный календарь — общий для всех регионов. В календарь региона %3 "
                       "попадут только дни, которыми он отличается от федерального; федеральный "
                       "календарь не изменится.")
            .arg(years.join(QStringLiteral(", ")), FromPath(file.filename()), region);
    const int choice =
        prompts.choose(text, {QStringLiteral("Федеральный"), QStringLiteral("Региона %1").arg(region),
                              QStringLiteral("Отмена")});
    if (choice == 0)
        return std::optional<std::string>();
    if (choice == 1)
        return std::optional<std::string>(doc.Region()->code);
    return std::nullopt;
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
    return {
        [parent, title](const QString& text, const QString& details) {
            QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
            box.setDefaultButton(QMessageBox::Yes);
            box.setDetailedText(details);
            return box.exec() == QMessageBox::Yes;
        },
        [parent, title](const QString& text) { QMessageBox::warning(parent, title, text); },
        [parent, title](const QString& text, const QStringList& options) {
            QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
            std::vector<QAbstractButton*> buttons;
            for (qsizetype i = 0; i < options.size(); ++i)
                buttons.push_back(box.addButton(
                    options[i], i + 1 == options.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
            box.exec();
            const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
            return chosen == buttons.end() ? static_cast<int>(options.size()) - 1
                                           : static_cast<int>(chosen - buttons.begin());
        }};
}

bool ImportDroppedFile(const std::filesystem::path& file, CCalendarDoc& doc, const ImportPrompts& prompts,
                       QString* loaded) {
    return ImportDroppedFile(file, doc, prompts, Formats(), loaded);
}

namespace {

// What the import asks: to add the file's years to `calendar`, or to replace the years it has already.
QString ImportQuestion(const std::filesystem::path& file, const PreparedImport& prepared,
                       const QString& calendar, bool replacing, bool region) {
    QString question =
        replacing
            ? QStringLiteral("В файле %1 уже есть даты на эти годы (%2). Заменить их данными из %3 (%4)?\n\n")
                  .arg(FromPath(prepared.target), YearsText(prepared), FromPath(file.filename()), calendar)
            : QStringLiteral("Импортировать производственный календарь (%1) из файла %2 в %3?\n\n")
                  .arg(YearsText(prepared), FromPath(file.filename()), calendar);
    if (region)
        question += QStringLiteral("В календарь региона попадут только дни, которыми он отличается от "
                                   "федерального; федеральный календарь не изменится.\n");
    return question;
}

// The document reads what was written and shows the first year imported: the region's calendar, the one the
// user chose or the one the file names, or the file given on the command line, or the user's own files.
void ShowImported(CCalendarDoc& doc, const PreparedImport& prepared, const std::optional<std::string>& region,
                  bool given) {
    const int year = prepared.sections.front().year;
    if (region) {
        if (doc.Region() && doc.Region()->code == *region)
            doc.Reload();
        else
            doc.SetRegion(region);
        doc.SetYear(year);
    } else if (given) {
        doc.ReloadHolidays(prepared.target, year);
    } else {
        doc.Reload();
        doc.SetYear(year);
    }
}

} // namespace

bool ImportDroppedFile(const std::filesystem::path& file, CCalendarDoc& doc, const ImportPrompts& prompts,
                       const LoadedFormats& formats, QString* loaded) {
    if (formats.module == nullptr)
        return NotImported(prompts, formats.error);
    ImportRequest request;
    request.source = file;
    // A file named on the command line is the one to change, and the federal calendar a region's days are
    // compared with; otherwise the user's own files.
    const bool given = doc.HolidaySource() && doc.HolidaySource()->source == HolidayFileSource::CommandLine;
    if (given)
        request.into = request.federal = doc.HolidaySource()->path;
    const LookupEnvironment environment = LookupEnvironment::FromProcess();
    PreparedImport prepared = formats.module->prepareImport({request, environment});

    // Whose calendar receives the file: the region it names, never the federal one; a federal file goes
    // where the user says while a region is chosen.
    std::optional<std::string> region = prepared.fileRegion;
    if (!region && doc.Region() && !prepared.calendar.years.empty()) {
        const auto chosen =
            ChooseCalendar(file, prepared, doc, RegionTitle(doc.Region()->code, doc, environment), prompts);
        if (!chosen)
            return false;
        region = *chosen;
    }
    if (region) {
        request.region = region;
        request.into.reset();
        prepared = formats.module->prepareImport({request, environment});
    }
    // Nothing to import but years the file already has: the question becomes whether to replace them.
    const bool replacing =
        !prepared.Ok() && prepared.sections.empty() && !prepared.YearsWith(YearVerdict::AlreadyThere).empty();
    if (replacing) {
        request.replace = true;
        prepared = formats.module->prepareImport({request, environment});
    }
    if (!prepared.Ok())
        return NotImported(prompts, prepared.error);
    const QString calendar =
        region ? QStringLiteral("календарь региона %1").arg(RegionTitle(*region, doc, environment))
               : QStringLiteral("федеральный календарь");
    if (!prompts.ask(ImportQuestion(file, prepared, calendar, replacing, region.has_value()) +
                         ChangesText(prepared),
                     LinesText(prepared)))
        return false;
    if (const auto problem = formats.module->applyImport({prepared, environment}))
        return NotImported(prompts, *problem);
    ShowImported(doc, prepared, region, given);
    if (loaded != nullptr)
        *loaded = LoadedText(prepared);
    return true;
}

QString LoadedText(const PreparedImport& prepared) {
    QStringList parts;
    for (const HolidaySection& section : prepared.sections) {
        const std::size_t count = RecordCount(section);
        const std::size_t lastTwo = count % 100;
        const std::size_t last = count % 10;
        const QString noun = lastTwo >= 11 && lastTwo <= 14 ? QStringLiteral("строк")
                             : last == 1                    ? QStringLiteral("строка")
                             : last >= 2 && last <= 4       ? QStringLiteral("строки")
                                                            : QStringLiteral("строк");
        parts << QStringLiteral("Загружен %1 год: %2 %3").arg(section.year).arg(count).arg(noun);
    }
    const QString text = parts.join(QStringLiteral("; "));
    return prepared.request.region ? text + QStringLiteral(" в календарь региона %1")
                                                .arg(QString::fromStdString(*prepared.request.region))
                                   : text;
}
