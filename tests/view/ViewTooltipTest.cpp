#include "data/CalendarDoc.h"
#include "page/PageHitTest.h"
#include "page/PageLayout.h"
#include "support/ShippedCalendar.h"
#include "view/CalendarView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

constexpr int WIDTH = 1180;
constexpr int HEIGHT = 650;

QPoint CentreOf(const RectF& r) {
    return {static_cast<int>(r.X + r.Width / 2), static_cast<int>(r.Y + r.Height / 2)};
}

// Hovers the view at `at` as Qt does when the pointer rests, and returns the tooltip the user then sees
// (empty when none is shown).
QString HoverTooltip(CCalendarView& view, const QPoint& at) {
    QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &help);
    // Where the view explains nothing, the tooltip shown before fades out: wait for its end.
    const QDeadlineTimer deadline(2000);
    while (!help.isAccepted() && QToolTip::isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ViewTooltip, TheHoveredDayOrRowIsExplainedAndAGapHidesTheTooltip) {
    CCalendarDoc doc(ShippedSetup(2015));
    CCalendarView view;
    view.resize(WIDTH, HEIGHT);
    view.SetDocument(&doc);
    view.show();
    const IntRect page{0, 0, WIDTH, HEIGHT};

    EXPECT_EQ(HoverTooltip(view, CentreOf(DayRect(doc, page, 0, 8))),
              "четверг, 8 января 2015 г.\nпраздничный/нерабочий день\nНовогодние каникулы");
    // The margin left of January explains nothing: the tooltip shown before goes away.
    EXPECT_EQ(HoverTooltip(view, QPoint(2, 2)), QString());

    doc.SetDisplayMode(DISPLAY_HOURS);
    const QString april = HoverTooltip(view, CentreOf(LayoutHoursTable(page, false).Row(4)));
    EXPECT_TRUE(april.startsWith("Апрель: 30 календарных дней, 22 рабочих дня")) << april.toStdString();
    view.SetDocument(nullptr);
}

} // namespace
