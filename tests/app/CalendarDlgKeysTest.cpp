// The keyboard and the wheel reach the same code as the clicks they stand for.
#include "CalendarDlg.h"
#include "data/CalendarDoc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<CCalendarDoc> MakeDoc(int year) {
    DocumentSetup setup;
    setup.holidayFile = std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";
    setup.currentYear = year;
    return std::make_unique<CCalendarDoc>(setup);
}

class CalendarDlgKeysTest : public testing::Test {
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
    int Year() { return dialog.Document()->m_year; }

    CCalendarDlg dialog{MakeDoc(2015)};
};

TEST_F(CalendarDlgKeysTest, PageKeysStepThroughTheOfferedYears) {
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

TEST_F(CalendarDlgKeysTest, CtrlTabSwitchesTheModeInWindowAndDocument) {
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.DisplayMode(), DISPLAY_HOURS);
    EXPECT_EQ(dialog.Document()->m_displayMode, DISPLAY_HOURS);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.DisplayMode(), DISPLAY_CALENDAR);
}

TEST_F(CalendarDlgKeysTest, F11MaximisesAndRestores) {
    Press(Qt::Key_F11);
    EXPECT_TRUE(dialog.IsMaximized());
    Press(Qt::Key_F11);
    EXPECT_FALSE(dialog.IsMaximized());
}

TEST_F(CalendarDlgKeysTest, WheelOverTheYearsStepsTheYear) {
    ASSERT_FALSE(dialog.Years().rects.empty());
    const RectF& cell = dialog.Years().rects.front();
    const QPointF overYears(cell.X + cell.Width / 2, cell.Y + cell.Height / 2);
    Wheel(overYears, 120);
    EXPECT_EQ(Year(), 2016);
    Wheel(overYears, -120);
    EXPECT_EQ(Year(), 2015);
    Wheel(QPointF(600, 500), 120); // over the view: nothing
    EXPECT_EQ(Year(), 2015);
}

} // namespace
