#include "app/qt/ImportDrop.h"

#include "app/FormatsLoader.h"
#include "app/qt/CalendarDlg.h"
#include "data/CalendarDoc.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURE =
    fs::path(TARVELO_SOURCE_DIR) / "tests" / "exchange" / "fixtures" / "calendar-2027.xml";
const std::string MINE = "SAT=1\nSUN=1\n-01.01.2026 Новый год\n";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file names no region and none is chosen: nothing to choose.
int NoChoice(const QString& text, const QStringList&) {
    ADD_FAILURE() << text.toStdString();
    return 2;
}

std::unique_ptr<CCalendarDoc> DocOn(const fs::path& file) {
    DocumentSetup setup;
    setup.holidayFile = file;
    setup.currentYear = 2026;
    return std::make_unique<CCalendarDoc>(setup);
}

TEST(ImportDrop, AsksThenImportsAndShowsTheYear) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    const auto doc = DocOn(target);
    ASSERT_FALSE(doc->HasRecordsFor(2027));

    QString asked, details;
    const ImportPrompts no{[&](const QString& text, const QString& more) {
                               asked = text;
                               details = more;
                               return false;
                           },
                           [](const QString&) { ADD_FAILURE() << "nothing to tell"; }, NoChoice};
    EXPECT_FALSE(ImportDroppedFile(FIXTURE, *doc, no));
    EXPECT_EQ(ReadBytes(target), MINE);
    EXPECT_TRUE(asked.contains(QStringLiteral("2027 год будет добавлен: строк с датами — 13.")));
    EXPECT_TRUE(asked.contains(QStringLiteral("будет изменён; прежний сохранится как")));
    EXPECT_FALSE(asked.contains(QStringLiteral("дополнен")));
    EXPECT_TRUE(details.contains(QStringLiteral("+20.02.2027 рабочий день по переносу")));

    const ImportPrompts yes{[](const QString&, const QString&) { return true; },
                            [](const QString& text) { ADD_FAILURE() << text.toStdString(); }, NoChoice};
    QString loaded;
    EXPECT_TRUE(ImportDroppedFile(FIXTURE, *doc, yes, &loaded));
    EXPECT_EQ(loaded, QStringLiteral("Загружен 2027 год: 13 строк"));
    EXPECT_EQ(doc->MaxYear(), 2027);
    EXPECT_EQ(doc->Year(), 2027);
    EXPECT_TRUE(doc->HasRecordsFor(2027));
    EXPECT_EQ(ReadBytes(target.string() + ".bak"), MINE);

    // Dropped again: the question is whether to replace the year, and the answer keeps one copy.
    // The same lines again bring nothing new, and the question says so rather than a count "instead of"
    // the same count.
    EXPECT_FALSE(ImportDroppedFile(FIXTURE, *doc, no));
    EXPECT_TRUE(asked.contains(QStringLiteral("Заменить")));
    EXPECT_TRUE(
        asked.contains(QStringLiteral("2027 год: ничего нового — в файле уже те же 13 строк с датами.")));
    EXPECT_TRUE(asked.contains(QStringLiteral("не изменится по существу")));
    EXPECT_FALSE(asked.contains(QStringLiteral("вместо прежних")));
    EXPECT_TRUE(ImportDroppedFile(FIXTURE, *doc, yes));
    const std::string text = ReadBytes(target);
    EXPECT_EQ(text.find("-01.01.2027"), text.rfind("-01.01.2027"));

    // A year whose lines differ is replaced, and the question gives both counts.
    std::string edited = text;
    edited.insert(edited.find("-01.01.2027"), "-31.12.2027 лишняя строка\n");
    std::ofstream(target, std::ios::binary) << edited;
    const auto reread = DocOn(target);
    EXPECT_FALSE(ImportDroppedFile(FIXTURE, *reread, no));
    EXPECT_TRUE(
        asked.contains(QStringLiteral("2027 год будет заменён: строк с датами — 13 вместо прежних 14.")))
        << asked.toStdString();
}

TEST(ImportDrop, BrokenFileIsToldAndChangesNothing) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    const fs::path broken =
        dir.Write("calendar.xml", "<calendar year=\"2027\"><days><day d=\"13.01\" t=\"1\"/>");
    const auto doc = DocOn(target);
    QString told;
    const ImportPrompts prompts{[](const QString&, const QString&) { return true; },
                                [&told](const QString& text) { told = text; }, NoChoice};
    EXPECT_FALSE(ImportDroppedFile(broken, *doc, prompts));
    EXPECT_TRUE(told.contains(QString::fromStdString(broken.string() + ":1: "))) << told.toStdString();
    EXPECT_EQ(ReadBytes(target), MINE);
    EXPECT_FALSE(doc->HasRecordsFor(2027));
}

// The window's import refuses a six-day week's calendar in the same words as the command line.
TEST(ImportDrop, SixDayCalendarIsToldAndChangesNothing) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    const fs::path sixDay =
        dir.Write("calendar.xml",
                  "<calendar year=\"2027\" week=\"6\"><days><day d=\"01.01\" t=\"1\"/></days></calendar>");
    const auto doc = DocOn(target);
    QString told;
    const ImportPrompts prompts{[](const QString&, const QString&) { return true; },
                                [&told](const QString& text) { told = text; }, NoChoice};
    EXPECT_FALSE(ImportDroppedFile(sixDay, *doc, prompts));
    EXPECT_TRUE(told.contains(QStringLiteral("the calendar of 2027 is counted for the six-day week")))
        << told.toStdString();
    EXPECT_EQ(ReadBytes(target), MINE);
    EXPECT_FALSE(doc->HasRecordsFor(2027));
}

// A multi-year file follows the command line's rules: the year the file has and the year whose totals
// disagree are left out, and the question says so; the others are imported.
TEST(ImportDrop, MultiYearFileSkipsWhatTheCommandLineSkips) {
    const TempDir dir;
    const std::string mine = "SAT=1\nSUN=1\n-01.01.2027 mine\n";
    const fs::path target = dir.Write("holidays.txt", mine);
    const auto doc = DocOn(target);
    QString asked;
    const ImportPrompts yes{[&asked](const QString& text, const QString&) {
                                asked = text;
                                return true;
                            },
                            [](const QString& text) { ADD_FAILURE() << text.toStdString(); }, NoChoice};
    EXPECT_TRUE(ImportDroppedFile(FIXTURE.parent_path() / "calendar-2027-2030.csv", *doc, yes));
    EXPECT_TRUE(asked.contains(QStringLiteral("2027 год пропущен"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("2028 год пропущен"))) << asked.toStdString();
    EXPECT_TRUE(doc->HasRecordsFor(2029) && doc->HasRecordsFor(2030));
    EXPECT_FALSE(doc->HasRecordsFor(2028));
    EXPECT_EQ(doc->Year(), 2029);
    EXPECT_EQ(ReadBytes(target).rfind(mine, 0), 0u);
}

// A variable of the process's environment for one test, the look-up's folders in particular.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const fs::path& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        m_old = qgetenv(name);
        qputenv(name, QByteArray::fromStdString(value.string()));
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

const fs::path TATARSTAN = FIXTURE.parent_path() / "calendar-2027-ru-ta.xml";

// A file that names its region goes into that region's calendar, never the federal one; the question says
// so, and the window shows the region then.
TEST(ImportDrop, ARegionsFileGoesIntoItsCalendarAndTheQuestionSaysSo) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    dir.Write("system/Tarvelo/regions/RU-TA.txt", "# Республика Татарстан\n");
    const ScopedEnv data("XDG_DATA_HOME", dir.Path() / "data");
    const ScopedEnv system("XDG_DATA_DIRS", dir.Path() / "system");
    const auto doc = DocOn(target);
    QString asked;
    const ImportPrompts yes{[&asked](const QString& text, const QString&) {
                                asked = text;
                                return true;
                            },
                            [](const QString& text) { ADD_FAILURE() << text.toStdString(); },
                            [](const QString&, const QStringList&) {
                                ADD_FAILURE() << "the file names its calendar";
                                return 2;
                            }};
    QString loaded;
    ASSERT_TRUE(ImportDroppedFile(TATARSTAN, *doc, yes, &loaded));
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Импортировать производственный календарь (2027) из файла "
                                                "calendar-2027-ru-ta.xml в календарь региона «Республика "
                                                "Татарстан»?")))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("федеральный календарь не изменится")));
    EXPECT_EQ(ReadBytes(target), MINE);
    EXPECT_NE(ReadBytes(dir.Path() / "data/Tarvelo/regions/RU-TA.txt").find("\n-30.08.2027 День Республики"),
              std::string::npos);
    ASSERT_TRUE(doc->Region());
    EXPECT_EQ(doc->Region()->code, "RU-TA");
    EXPECT_EQ(doc->Year(), 2027);
    EXPECT_EQ(doc->Calendar().Days().Classify({2027, 8, 30}), DayKind::DayOff);
    EXPECT_TRUE(loaded.endsWith(QStringLiteral(" в календарь региона RU-TA"))) << loaded.toStdString();
}

// With a region chosen, a federal file goes where the user says: the choice names both calendars, and
// the question then names the one chosen.
TEST(ImportDrop, WithARegionChosenTheUserChoosesTheCalendar) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    dir.Write("system/Tarvelo/regions/RU-TA.txt", "# Республика Татарстан\n");
    const ScopedEnv data("XDG_DATA_HOME", dir.Path() / "data");
    const ScopedEnv system("XDG_DATA_DIRS", dir.Path() / "system");
    DocumentSetup setup;
    setup.holidayFile = target;
    setup.currentYear = 2026;
    setup.basis.region = "RU-TA";
    CCalendarDoc doc(setup);
    int answer = 2;
    QString offered, asked;
    QStringList options;
    const ImportPrompts prompts{[&asked](const QString& text, const QString&) {
                                    asked = text;
                                    return true;
                                },
                                [](const QString& text) { ADD_FAILURE() << text.toStdString(); },
                                [&](const QString& text, const QStringList& buttons) {
                                    offered = text;
                                    options = buttons;
                                    return answer;
                                }};
    EXPECT_FALSE(ImportDroppedFile(FIXTURE, doc, prompts));
    EXPECT_TRUE(offered.startsWith(QStringLiteral("В какой календарь загрузить"))) << offered.toStdString();
    EXPECT_EQ(options,
              (QStringList{QStringLiteral("Федеральный"), QStringLiteral("Региона «Республика Татарстан»"),
                           QStringLiteral("Отмена")}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ReadBytes(target), MINE);

    answer = 0;
    EXPECT_TRUE(ImportDroppedFile(FIXTURE, doc, prompts));
    EXPECT_TRUE(asked.contains(QStringLiteral(" в федеральный календарь?"))) << asked.toStdString();
    EXPECT_TRUE(doc.HasRecordsFor(2027));
    EXPECT_FALSE(fs::exists(dir.Path() / "data"));
}

// Without the formats module the user is told why, and nothing is asked or written.
TEST(ImportDrop, UnloadableFormatsModuleIsToldAndChangesNothing) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    const auto doc = DocOn(target);
    const LoadedFormats missing = LoadFormatsModule(dir.Path() / "tarvelo-formats.so");
    ASSERT_EQ(missing.module, nullptr);
    QString told;
    const ImportPrompts prompts{[](const QString&, const QString&) {
                                    ADD_FAILURE() << "nothing to ask";
                                    return true;
                                },
                                [&told](const QString& text) { told = text; }, NoChoice};
    EXPECT_FALSE(ImportDroppedFile(FIXTURE, *doc, prompts, missing));
    EXPECT_EQ(told, QStringLiteral("Файл не импортирован:\n") + QString::fromStdString(missing.error));
    EXPECT_EQ(ReadBytes(target), MINE);
    EXPECT_FALSE(doc->HasRecordsFor(2027));
}

// The real window: a drop opens the Russian question, Yes imports, and the header offers the new year.
TEST(ImportDrop, DropOntoTheWindow) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", MINE);
    CCalendarDlg dialog(DocOn(target));
    dialog.setGeometry(100, 100, 1200, 800);
    dialog.OnInitDialog();
    dialog.show();
    QApplication::processEvents();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(FIXTURE.string()))});
    QDragEnterEvent enter(QPoint(600, 400), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(enter.isAccepted());

    QString question;
    QTimer::singleShot(0, [&question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    QDropEvent drop(QPointF(600, 400), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    EXPECT_TRUE(question.startsWith(QStringLiteral("Импортировать производственный календарь")))
        << question.toStdString();
    EXPECT_EQ(dialog.Document()->Year(), 2027);
    const auto& years = dialog.Header().Years().years;
    EXPECT_NE(std::find(years.begin(), years.end(), 2027), years.end());
}

} // namespace
