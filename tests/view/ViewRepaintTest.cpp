#include "data/CalendarDoc.h"
#include "page/PageHitTest.h"
#include "page/PageLayout.h"
#include "support/PaintLog.h"
#include "support/ShippedCalendar.h"
#include "view/CalendarView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <gtest/gtest.h>

namespace {

constexpr int WIDTH = 1180;
constexpr int HEIGHT = 650;
const IntRect PAGE{0, 0, WIDTH, HEIGHT};

void Settle() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A day's cell or a row with the few pixels round it that its ring reaches.
QRegion Around(const RectF& cell) {
    return QRegion(QRectF(cell.X, cell.Y, cell.Width, cell.Height).toAlignedRect().adjusted(-4, -4, 4, 4));
}

class ViewRepaintTest : public testing::Test {
protected:
    void SetUp() override {
        view.resize(WIDTH, HEIGHT);
        view.SetDocument(&doc);
        view.show();
        view.activateWindow();
        view.setFocus(Qt::OtherFocusReason);
        Settle();
        view.installEventFilter(&log);
    }
    void TearDown() override {
        view.removeEventFilter(&log);
        view.SetDocument(nullptr);
    }

    void Click(const RectF& cell) {
        const QPointF at(cell.X + cell.Width / 2, cell.Y + cell.Height / 2);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&view, &event);
        }
        Settle();
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&view, &press);
        Settle();
    }
    // What was repainted since the last call lies within `allowed`, and something was.
    void ExpectRepaintedWithin(const QRegion& allowed, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(log.painted.isEmpty());
        const QRect outside = (log.painted - allowed).boundingRect();
        EXPECT_TRUE(outside.isEmpty()) << "repainted outside at " << outside.x() << ", " << outside.y()
                                       << ": " << outside.width() << " x " << outside.height();
        log.painted = QRegion();
    }

    CCalendarDoc doc{ShippedSetup(2015)};
    CCalendarView view;
    PaintLog log;
};

TEST_F(ViewRepaintTest, TheSelectionAndTheRingRepaintOnlyTheCellsTheyTouch) {
    const RectF jan1 = DayRect(doc, PAGE, 0, 1);
    const RectF jan14 = DayRect(doc, PAGE, 0, 14);
    const RectF jun3 = DayRect(doc, PAGE, 5, 3);

    Click(jan14);
    ASSERT_TRUE(view.Selection());
    // The keyboard's ring, on the year's first day since the view took the focus, goes with the click.
    ExpectRepaintedWithin(Around(jan1) + Around(jan14), "a click selects a day");
    Click(jun3);
    ExpectRepaintedWithin(Around(jan14) + Around(jun3), "another day: the old one and the new");

    Press(Qt::Key_Right); // the ring shows again, on 4 June
    ExpectRepaintedWithin(Around(jun3) + Around(DayRect(doc, PAGE, 5, 4)), "the ring comes back");
    Click(jan14);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    log.painted = QRegion();
    Press(Qt::Key_Down, Qt::ShiftModifier); // 14 to 22 January
    QRegion week;
    for (int day = 14; day <= 22; ++day)
        week += Around(DayRect(doc, PAGE, 0, day));
    ExpectRepaintedWithin(week, "Shift+Down reaches a week on");

    doc.SetDisplayMode(DISPLAY_HOURS);
    Settle();
    log.painted = QRegion();
    const TableLayout table = LayoutHoursTable(PAGE, false);
    ASSERT_EQ(view.RowCursor(), 0);
    Click(table.Row(2));
    // The ring, on the first row since the keys drove, goes with the click.
    ExpectRepaintedWithin(Around(table.Row(0)) + Around(table.Row(2)), "a table row");
    Click(table.Row(5));
    ExpectRepaintedWithin(Around(table.Row(2)) + Around(table.Row(5)), "another row");
}

} // namespace
