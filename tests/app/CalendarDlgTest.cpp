#include "app/qt/CalendarDlg.h"

#include "app/qt/InitialPlacement.h"
#include "app/qt/WeekChooser.h"
#include "data/CalendarDoc.h"
#include "data/DocumentObserver.h"
#include "data/HolidayDataWarning.h"
#include "graphics/qt/QtGeometry.h"
#include "page/PageHitTest.h"
#include "support/IsolatedLookup.h"
#include "support/PaintLog.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QThread>
#include <QToolTip>
#include <QWheelEvent>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UNDER_ASAN = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UNDER_ASAN = true;
#else
constexpr bool UNDER_ASAN = false;
#endif
#else
constexpr bool UNDER_ASAN = false;
#endif

QPoint Centre(const RectF& rect) {
    return {static_cast<int>(rect.X + rect.Width / 2), static_cast<int>(rect.Y + rect.Height / 2)};
}

class CalendarDlgTest : public testing::Test {
protected:
    void SetUp() override {
        dialog.setGeometry(100, 100, 1200, 800);
        dialog.OnInitDialog();
        dialog.show();
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), dialog.mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    }
    void Click(QPoint at) {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        Settle();
    }
    void Move(QPoint at) {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Settle();
    }

    [[nodiscard]] int YearIndex(std::int32_t year) const {
        const auto& years = dialog.Header().Years().years;
        const auto found = std::find(years.begin(), years.end(), year);
        return found == years.end() ? -1 : static_cast<int>(found - years.begin());
    }
    void ClickYear(std::int32_t year) {
        const int k = YearIndex(year);
        ASSERT_GE(k, 0) << year;
        Click(Centre(dialog.Header().Years().rects[static_cast<std::size_t>(k)]));
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&dialog, &press);
        Settle();
    }
    void Wheel(QPointF at, int delta) {
        QWheelEvent wheel(at, dialog.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&dialog, &wheel);
        Settle();
    }
    int Year() { return dialog.Document()->Year(); }

    CCalendarDlg dialog{std::make_unique<CCalendarDoc>(ShippedSetup(2015))};
};

TEST_F(CalendarDlgTest, FrameKeepsItsInsetsOnEveryResize) {
    for (const QSize size : {QSize(1200, 800), QSize(801, 401), QSize(1920, 1080), QSize(1000, 600)}) {
        dialog.resize(size);
        Settle();
        EXPECT_EQ(dialog.Frame().geometry(), QRect(10, 135, size.width() - 20, size.height() - 150))
            << size.width();
    }
}

TEST_F(CalendarDlgTest, FirstPaintLaysOutTheHeaderAroundTheCurrentYear) {
    EXPECT_EQ(dialog.Header().Layout().band, (RectF{14, 42, 1178, 32}));
    EXPECT_EQ(dialog.Header().Layout().content, (RectF{14, 132, 1178, 656}));
    ASSERT_GE(YearIndex(2015), 0);
    EXPECT_GE(YearIndex(2013), 0);
    EXPECT_GE(YearIndex(2017), 0);
}

TEST_F(CalendarDlgTest, WindowIconOffersTheSizesUpTo128) {
    const QList<QSize> sizes = dialog.windowIcon().availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
}

TEST(CalendarDlgStart, WindowIconComesAfterTheFirstFrame) {
    CCalendarDlg dialog{std::make_unique<CCalendarDoc>(ShippedSetup(2015))};
    dialog.setGeometry(100, 100, 1200, 800);
    dialog.OnInitDialog();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.windowIcon().availableSizes().isEmpty());
    dialog.show();
    for (int i = 0; i < 3 && dialog.windowIcon().availableSizes().isEmpty(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(dialog.windowIcon().availableSizes().size(), 5);
}

// Counts the document's updates.
struct UpdateCounter final : DocumentObserver {
    void OnDocumentUpdate() override { ++updates; }
    int updates = 0;
};

// Runs the event loop for up to `ms` milliseconds, until `done` holds.
template <typename Done>
bool RunEventsUntil(Done done, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        QApplication::processEvents();
        if (done())
            return true;
        QThread::msleep(20);
    }
    QApplication::processEvents();
    return done();
}

// The window follows its holiday file on disk: a save by rename, as editors do, and a file that turns
// unreadable are shown within a second; other files of the folder changing reload nothing.
TEST(CalendarDlgHolidayFile, ReloadsWhenTheFileChanges) {
    const TempDir dir;
    const auto file = dir.Write("holidays.txt", "SAT=1\nSUN=1\n");
    DocumentSetup setup;
    setup.holidayFile = file;
    setup.currentYear = 2015;
    CCalendarDlg dialog{std::make_unique<CCalendarDoc>(setup)};
    dialog.setGeometry(100, 100, 1200, 800);
    dialog.OnInitDialog();
    dialog.show();
    const CCalendarDoc& doc = *dialog.Document();
    ASSERT_TRUE(RunEventsUntil([&] { return !dialog.windowIcon().isNull(); }, 2000)); // after the first frame
    UpdateCounter counter;
    dialog.Document()->AddView(&counter);
    const CivilDate march2{2015, 3, 2};
    ASSERT_EQ(doc.Calendar().Days().Classify(march2), DayKind::Work);

    const auto saved = dir.Write("holidays.txt.new", "SAT=1\nSUN=1\n-02.03.2015 x\n");
    std::filesystem::rename(saved, file);
    EXPECT_TRUE(
        RunEventsUntil([&] { return doc.Calendar().Days().Classify(march2) == DayKind::DayOff; }, 1000));
    EXPECT_EQ(counter.updates, 1);

    dir.Write("notes.txt", "not the holiday file");
    RunEventsUntil([] { return false; }, 2 * HolidayFileWatcher::SETTLE_MS + 100);
    EXPECT_EQ(counter.updates, 1);

    // Rewritten in place, as UTF-16: the band tells why only weekends count now.
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write("\xFF\xFE-\0", 4);
    }
    EXPECT_TRUE(
        RunEventsUntil([&] { return doc.HolidayStatus().state == HolidayFileState::Unreadable; }, 1000));
    EXPECT_EQ(doc.Calendar().Days().Classify(march2), DayKind::Work);
    EXPECT_NE(HolidayDataWarning(doc).find("UTF-16"), std::string::npos);
    dialog.Document()->RemoveView(&counter);
}

// The window follows every file the data rests on: the user's file that an import makes in a folder not
// there yet (read above the shipped one), and the region's file of the user's.
TEST(CalendarDlgHolidayFile, FollowsTheRegionsFileAndAFileThatAppears) {
    const TempDir dir;
    dir.Write("system/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n-01.01.2015 shipped\n");
    dir.Write("system/Tarvelo/regions/RU-TA.txt", "# Республика Татарстан\n-30.08.2015 shipped\n");
    DocumentSetup setup;
    setup.lookup = IsolatedLookup(dir);
    setup.currentYear = 2015;
    setup.basis.region = "RU-TA";
    CCalendarDlg dialog{std::make_unique<CCalendarDoc>(setup)};
    dialog.setGeometry(100, 100, 1200, 800);
    dialog.OnInitDialog();
    dialog.show();
    const CCalendarDoc& doc = *dialog.Document();
    ASSERT_TRUE(RunEventsUntil([&] { return !dialog.windowIcon().isNull(); }, 2000)); // after the first frame
    const CivilDate march2{2015, 3, 2};
    const CivilDate march3{2015, 3, 3};
    ASSERT_EQ(doc.Calendar().Days().Classify(march2), DayKind::Work);

    dir.Write("data/Tarvelo/holidays.txt", "-02.03.2015 mine\n");
    EXPECT_TRUE(
        RunEventsUntil([&] { return doc.Calendar().Days().Classify(march2) == DayKind::DayOff; }, 2000));
    EXPECT_EQ(doc.Calendar().Days().Classify({2015, 1, 1}),
              DayKind::Work); // the user's 2015 hides the shipped one

    dir.Write("data/Tarvelo/regions/RU-TA.txt", "# Татарстан\n-03.03.2015 mine\n");
    EXPECT_TRUE(
        RunEventsUntil([&] { return doc.Calendar().Days().Classify(march3) == DayKind::DayOff; }, 2000));
}

TEST_F(CalendarDlgTest, TabsSwitchTheModeOfWindowAndDocument) {
    const QPoint calendarTab = Centre(dialog.Header().Layout().tabCalendar);
    const QPoint hoursTab = Centre(dialog.Header().Layout().tabHours);
    Click(calendarTab); // the active tab: nothing
    EXPECT_EQ(dialog.DisplayMode(), 0);
    Click(hoursTab);
    EXPECT_EQ(dialog.DisplayMode(), 1);
    EXPECT_EQ(dialog.Document()->ShownMode(), 1);
    // The active tab is now the taller one.
    EXPECT_EQ(dialog.Header().Layout().tabHours.Height, 41);
    Click(calendarTab);
    EXPECT_EQ(dialog.DisplayMode(), 0);
    EXPECT_EQ(dialog.Document()->ShownMode(), 0);
}

TEST_F(CalendarDlgTest, YearCellsSelectOtherYearsOnly) {
    const QPoint currentCell =
        Centre(dialog.Header().Years().rects[static_cast<std::size_t>(YearIndex(2015))]);
    ClickYear(2013);
    EXPECT_EQ(dialog.Document()->Year(), 2013);
    // The repaint laid the selector out around the new year.
    EXPECT_EQ(dialog.Header().Years().years[static_cast<std::size_t>(YearIndex(2013))], 2013);
    ClickYear(2013);
    EXPECT_EQ(dialog.Document()->Year(), 2013);
    // The old current year's cell now holds another year; clicking it there selects that one.
    Click(currentCell);
    EXPECT_NE(dialog.Document()->Year(), 2013);
}

TEST_F(CalendarDlgTest, HoverRepaintsOnlyThePrintButton) {
    PaintLog log;
    dialog.installEventFilter(&log);
    const QRect print = ToQRect(dialog.Header().ElementRect(HeaderElement::Print));
    const QPoint onPrint = Centre(dialog.Header().Layout().print);

    Move(onPrint);
    EXPECT_TRUE(dialog.Header().PrintHover());
    EXPECT_EQ(log.painted, QRegion(print));

    log.painted = QRegion();
    Move(onPrint + QPoint(1, 0)); // still on it: no repaint
    EXPECT_TRUE(log.painted.isEmpty());

    Move(QPoint(600, 20)); // the title area
    EXPECT_FALSE(dialog.Header().PrintHover());
    EXPECT_EQ(log.painted, QRegion(print));
    dialog.removeEventFilter(&log);
}

// The band says the selected days' figures; the page beneath the band is not painted again.
TEST_F(CalendarDlgTest, SelectingADayRepaintsTheBandAndTheDayOnly) {
    CCalendarView& view = *dialog.Frame().GetActiveView();
    const RectF day = DayRect(*dialog.Document(), IntRect{0, 0, view.width(), view.height()}, 0, 14);
    const QPointF at(day.X + day.Width / 2, day.Y + day.Height / 2);
    PaintLog log;
    dialog.installEventFilter(&log);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    Settle();
    dialog.removeEventFilter(&log);
    ASSERT_TRUE(view.Selection());

    const QRect band = ToQRect(PixelRect(dialog.Header().Layout().band)).adjusted(-1, -1, 1, 1);
    const QRect cell = QRectF(day.X, day.Y, day.Width, day.Height)
                           .toAlignedRect()
                           .adjusted(-4, -4, 4, 4)
                           .translated(view.mapTo(&dialog, QPoint(0, 0)));
    EXPECT_TRUE(log.painted.intersects(band));
    EXPECT_TRUE((log.painted - band - cell).isEmpty()) << log.painted.boundingRect().height();
}

TEST_F(CalendarDlgTest, FocusChangesRepaintOnlyWhileTheRingShows) {
    PaintLog log;
    dialog.installEventFilter(&log);
    const auto focus = [&](QEvent::Type type) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&dialog, &event);
        Settle();
    };
    focus(QEvent::FocusOut);
    focus(QEvent::FocusIn);
    EXPECT_TRUE(log.painted.isEmpty());

    dialog.FocusElement(HeaderElement::Print);
    Settle();
    log.painted = QRegion();
    focus(QEvent::FocusOut);
    EXPECT_FALSE(log.painted.isEmpty());
    log.painted = QRegion();
    focus(QEvent::FocusIn);
    EXPECT_FALSE(log.painted.isEmpty());
    dialog.removeEventFilter(&log);
}

TEST_F(CalendarDlgTest, CursorShowsWhatAClickWouldDo) {
    struct Row {
        QPoint at;
        Qt::CursorShape shape;
    };
    const QPoint hoursTab = Centre(dialog.Header().Layout().tabHours);
    const QPoint otherYear = Centre(dialog.Header().Years().rects[static_cast<std::size_t>(YearIndex(2014))]);
    Move(QPoint(600, 20));
    const Qt::CursorShape titleShape = dialog.cursor().shape();
    for (const Row& row : {Row{Centre(dialog.Header().Layout().print), Qt::PointingHandCursor},
                           Row{Centre(dialog.Header().Layout().link), Qt::PointingHandCursor},
                           Row{hoursTab, Qt::PointingHandCursor}, Row{otherYear, Qt::PointingHandCursor}}) {
        Move(QPoint(600, 20));
        Move(row.at);
        EXPECT_EQ(dialog.cursor().shape(), row.shape) << row.at.x() << "," << row.at.y();
    }
    Move(QPoint(600, 20));
    EXPECT_EQ(dialog.cursor().shape(), titleShape);
}

// Resident memory in bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

// The scripted run of the sanitizer build: 200 year switches, 100 mode switches and 50 resizes, each
// painted. AddressSanitizer reports any error or leak; resident memory must settle.
TEST_F(CalendarDlgTest, LongSessionKeepsItsMemory) {
    const std::array<QSize, 5> sizes{QSize(1200, 800), QSize(1400, 900), QSize(900, 500), QSize(1600, 1000),
                                     QSize(1000, 700)};
    const auto session = [&](int yearSwitches, int modeSwitches, int resizes) {
        for (int i = 0; i < yearSwitches; ++i) {
            const std::int32_t year = dialog.Document()->Year();
            ClickYear(year == 2015 ? 2014 : 2015);
        }
        for (int i = 0; i < modeSwitches; ++i)
            Click(Centre(dialog.DisplayMode() == 0 ? dialog.Header().Layout().tabHours
                                                   : dialog.Header().Layout().tabCalendar));
        for (int i = 0; i < resizes; ++i) {
            dialog.resize(sizes[static_cast<std::size_t>(i) % sizes.size()]);
            Settle();
        }
    };
    // Warmed up twice: the second round paints years at a size already shown, where the window first keeps
    // its background layer.
    session(4, 4, static_cast<int>(sizes.size()));
    session(4, 4, static_cast<int>(sizes.size()));
    const long before = ResidentBytes();
    session(200, 100, 50);
    const long grown = ResidentBytes() - before;
    EXPECT_EQ(dialog.Document()->Year(), 2015);
    EXPECT_EQ(dialog.DisplayMode(), 0);
    // The sanitizer's quarantine holds freed memory back on purpose: there only its own reports count.
    if (!UNDER_ASAN) {
        EXPECT_LT(grown, 4L << 20) << "grew by " << grown << " bytes";
    }
}

TEST(InitialWindowRect, CentredAndNeverLargerThanTheWorkArea) {
    struct Row {
        QRect workArea;
        QRect expected;
    };
    for (const Row& row : {Row{QRect(0, 0, 1600, 1000), QRect(200, 100, 1200, 800)},
                           Row{QRect(0, 30, 1920, 1050), QRect(360, 155, 1200, 800)},
                           Row{QRect(0, 0, 1024, 738), QRect(0, 0, 1024, 738)},
                           Row{QRect(1920, 0, 1280, 1024), QRect(1960, 112, 1200, 800)}}) {
        EXPECT_EQ(InitialWindowRect(row.workArea), row.expected)
            << row.workArea.x() << "," << row.workArea.y();
    }
}

// The keyboard and the wheel reach the same code as the clicks they stand for.
TEST_F(CalendarDlgTest, PageKeysStepThroughTheOfferedYears) {
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Year(), 2016);
    Press(Qt::Key_PageUp);
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Year(), 2014);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Year(), 2015);
    for (int i = 0; i < 10; ++i)
        Press(Qt::Key_PageUp);
    EXPECT_EQ(Year(), 2010); // the first year of the data
    Press(Qt::Key_Home);
    EXPECT_EQ(Year(), CurrentCalendarYear());
}

TEST_F(CalendarDlgTest, CtrlTabSwitchesTheModeInWindowAndDocument) {
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.DisplayMode(), DISPLAY_HOURS);
    EXPECT_EQ(dialog.Document()->ShownMode(), DISPLAY_HOURS);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.DisplayMode(), DISPLAY_CALENDAR);
}

TEST_F(CalendarDlgTest, F11MaximisesAndRestores) {
    Press(Qt::Key_F11);
    EXPECT_TRUE(dialog.IsMaximized());
    EXPECT_EQ(dialog.MaximizeButton().state, 2) << "the button shows restore";
    Press(Qt::Key_F11);
    EXPECT_FALSE(dialog.IsMaximized());
    EXPECT_EQ(dialog.MaximizeButton().state, 0);
}

TEST_F(CalendarDlgTest, WheelOverTheYearsStepsTheYear) {
    ASSERT_FALSE(dialog.Header().Years().rects.empty());
    const RectF& cell = dialog.Header().Years().rects.front();
    const QPointF overYears(cell.X + cell.Width / 2, cell.Y + cell.Height / 2);
    Wheel(overYears, 120);
    EXPECT_EQ(Year(), 2016);
    Wheel(overYears, -120);
    EXPECT_EQ(Year(), 2015);
    Wheel(QPointF(600, 500), 120); // over the view: nothing
    EXPECT_EQ(Year(), 2015);
}

} // namespace

namespace {

QComboBox* WeekChoice(CCalendarDlg& dialog) {
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        if (box->accessibleName() == QStringLiteral("Неделя"))
            return box;
    }
    return nullptr;
}

TEST_F(CalendarDlgTest, WeekChoiceRecountsTheDocumentAndIsRemembered) {
    QComboBox* week = WeekChoice(dialog);
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->currentText(), QStringLiteral("пятидневная"));
    EXPECT_EQ(dialog.Document()->Calendar().Week(), WeekType::Five);
    EXPECT_EQ(dialog.NoteText(), u"");

    week->setCurrentIndex(week->findText(QStringLiteral("шестидневная")));
    Settle();
    EXPECT_EQ(dialog.Document()->Calendar().Week(), WeekType::Six);
    EXPECT_EQ(WeekChooser::Remembered(), WeekType::Six);
    // The band says what the six-day week counts.
    EXPECT_EQ(dialog.NoteText(), dialog.Document()->Calendar().WeekNote());
    EXPECT_NE(dialog.NoteText(), u"");

    week->setCurrentIndex(week->findText(QStringLiteral("пятидневная")));
    Settle();
    EXPECT_EQ(dialog.Document()->Calendar().Week(), WeekType::Five);
    EXPECT_EQ(WeekChooser::Remembered(), WeekType::Five);
}

// At the narrowest width every label and drop-down in the band shows whole, none covers another or the
// logo, and the note the band cuts short shows whole in its tooltip.
TEST_F(CalendarDlgTest, TheNarrowestBandStaysReadable) {
    dialog.resize(CCalendarDlg::MIN_WIDTH, CCalendarDlg::MIN_HEIGHT);
    Settle();
    dialog.repaint();
    const HeaderLayout& layout = dialog.Header().Layout();
    const QRect logo = ToQRect(PixelRect(layout.link));
    std::vector<QWidget*> band;
    for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QComboBox*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr)
            band.push_back(widget);
    }
    ASSERT_EQ(band.size(), 4U); // the region's and the week's label and drop-down
    for (const QWidget* widget : band) {
        const QString name = widget->accessibleName() + widget->property("text").toString();
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << name.toStdString();
        EXPECT_LT(widget->geometry().right(), logo.left()) << name.toStdString();
        for (const QWidget* other : band) {
            if (other != widget) {
                EXPECT_FALSE(widget->geometry().intersects(other->geometry())) << name.toStdString();
            }
        }
    }

    QComboBox* week = WeekChoice(dialog);
    ASSERT_NE(week, nullptr);
    week->setCurrentIndex(week->findText(QStringLiteral("шестидневная")));
    Settle();
    const QPoint onTheNote(week->geometry().right() + 20, week->geometry().center().y());
    QHelpEvent help(QEvent::ToolTip, onTheNote, dialog.mapToGlobal(onTheNote));
    QApplication::sendEvent(&dialog, &help);
    EXPECT_TRUE(QToolTip::text().contains(
        QString::fromStdU16String(dialog.Document()->Calendar().WeekNote()).toHtmlEscaped()))
        << QToolTip::text().toStdString();
    week->setCurrentIndex(week->findText(QStringLiteral("пятидневная")));
}

} // namespace
