/*
 * Shows a document's year as a calendar or a table of hours and lets the user select, print and
 * look up days in it. Mouse and key events are turned into days, rows or selection keys and handed
 * to m_selection, whose answer goes through Show to repaint, tell listeners and inform assistive
 * technology. Painting goes the other way: the page first, then the selection and the keyboard
 * ring, both computed afresh from the document, the mode and the widget's size. m_marksShown
 * remembers where those marks may be on screen, so a change repaints only the old and new places.
 */
#include "CalendarView.h"

#include "data/CalendarDoc.h"
#include "data/LocalDate.h"
#include "graphics/qt/QtGeometry.h"
#include "graphics/qt/QtGraphics.h"
#include "page/PageHitTest.h"
#include "page/PageLayout.h"
#include "page/PageTooltips.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>
#include <algorithm>

namespace {

const QColor RING_COLOR(0x1C, 0x5B, 0xB8); // as the header's focus ring
constexpr int RING_WIDTH = 2;

} // namespace

CCalendarView::CCalendarView(QWidget* parent)
    : QWidget(parent), m_page(m_fonts), m_choices(LoadViewChoices()),
      m_print(*this, m_page, m_choices, [this](bool on) { SetPrintLegend(on); }) {
    // The page keeps its own copy of this choice, so the loaded value has to be passed on here, as
    // SetMarkShortDays does for later changes.
    m_page.SetMarkShortDaysOnScreen(m_choices.markShortDays);
    // The hosting window's picture shows through wherever the page draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // The days and the table's rows are reached by Tab and by a click; the main window places the view
    // in its Tab order after the years.
    setFocusPolicy(Qt::StrongFocus);
}

CCalendarView::~CCalendarView() {
    // The view calls into the document here, so a document that is still set must be alive when
    // the view goes.
    if (m_doc != nullptr)
        m_doc->RemoveView(this);
}

void CCalendarView::SetDocument(CCalendarDoc* doc) {
    // The old document lets go of the view before the new one takes it, so the view is not left
    // registered with two. Null is allowed and leaves the view without a document.
    if (m_doc != nullptr)
        m_doc->RemoveView(this);
    m_doc = doc;
    if (m_doc != nullptr)
        m_doc->AddView(this);
    OnInitialUpdate();
}

void CCalendarView::OnInitialUpdate() {
    update();
    if (m_doc != nullptr)
        m_page.SetUpMonthStyles();
}

void CCalendarView::OnDocumentUpdate() {
    // Another year shown: the keyboard stays on the same day of it.
    if (m_doc != nullptr && m_selection.FollowYear(m_doc->Year()) && hasFocus())
        NotifyCursor();
    update();
}

void CCalendarView::paintEvent(QPaintEvent* /*event*/) {
    if (m_doc == nullptr)
        return;
    QPainter painter(this);
    QtGraphics graphics(painter, ScreenUnitsPerInch(*this));
    m_page.PaintScreen(graphics, *m_doc, IntRect{0, 0, width(), height()}, m_doc->ShownMode());
    PaintSelection(painter);
    PaintCursor(painter);
    // The region starts again from what this paint has drawn. UpdateMarks only adds to it, so
    // without this line it would keep growing.
    m_marksShown = MarksRegion();
    if (m_dropHighlight) {
        // The whole view as the target: a light wash and a frame in the selection's blue.
        painter.fillRect(rect(), QColor(40, 110, 220, 40));
        painter.setPen(QPen(QColor(40, 110, 220, 200), 3));
        // Half of the 3-px pen lies outside its path, so the inset of 1.5 keeps the whole frame
        // inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

// The ring's path, one pixel outside the cursor's cell, or nothing when there is no document, the
// ring is switched off, the focus is elsewhere or the cursor has no cell in the shown mode. A day
// cursor left in another year has no cell either.
std::optional<QRectF> CCalendarView::CursorRing() const {
    if (m_doc == nullptr || !m_cursorShown || !hasFocus())
        return std::nullopt;
    const IntRect page{0, 0, width(), height()};
    const auto& cursor = m_selection.DayCursor();
    RectF cell;
    if (m_doc->ShownMode() == DISPLAY_CALENDAR && cursor && cursor->year == m_doc->Year())
        cell = DayRect(*m_doc, page, cursor->month - 1, cursor->day);
    else if (m_doc->ShownMode() == DISPLAY_HOURS && m_selection.RowCursor() >= 0)
        cell = LayoutHoursTable(page, false).Row(m_selection.RowCursor());
    if (cell.Width <= 0)
        return std::nullopt;
    return ToQRectF(cell).adjusted(-1, -1, 1, 1);
}

void CCalendarView::PaintCursor(QPainter& painter) const {
    const auto ring = CursorRing();
    if (!ring)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(RING_COLOR, RING_WIDTH));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(*ring, 3, 3);
    painter.restore();
}

void CCalendarView::SetDropHighlight(bool on) {
    if (m_dropHighlight == on)
        return;
    m_dropHighlight = on;
    update();
}

// The selected rows or days as rectangles in widget pixels, empty when the selection does not
// belong to the shown mode. PaintSelection and MarksRegion both use this list, so what is painted
// and what is repainted agree.
std::vector<QRectF> CCalendarView::SelectedCells() const {
    std::vector<QRectF> cells;
    if (m_doc == nullptr)
        return cells;
    const IntRect page{0, 0, width(), height()};
    if (const auto& rows = m_selection.Rows(); rows && m_doc->ShownMode() == DISPLAY_HOURS) {
        const TableLayout table = LayoutHoursTable(page, false);
        for (int row = rows->first; row <= rows->last; ++row)
            cells.push_back(ToQRectF(table.Row(row)));
        return cells;
    }
    const auto& days = m_selection.Days();
    if (!days || m_doc->ShownMode() != DISPLAY_CALENDAR)
        return cells;
    for (int m = 0; m < 12; ++m) {
        const CCalendarMonth& month = m_doc->Month(m);
        for (int day = 1; day <= month.DaysInMonth(); ++day) {
            const CivilDate date{m_doc->Year(), m + 1, day};
            // Both ends of the range count, and days outside the shown year drop out. With 2015
            // shown, a range from 30 December 2014 to 2 January 2015 yields 1 and 2 January.
            if (date < days->from || days->to < date)
                continue;
            const RectF cell = DayRect(*m_doc, page, m, day);
            // Inset by a pixel on each side: a cell 20 wide gives a mark 18 wide.
            cells.emplace_back(cell.X + 1, cell.Y + 1, cell.Width - 2, cell.Height - 2);
        }
    }
    return cells;
}

void CCalendarView::PaintSelection(QPainter& painter) const {
    // A translucent blue over the cells: the day kinds' colours and digits stay readable beneath.
    const QColor tint(40, 110, 220, 70);
    const QColor edge(40, 110, 220, 170);
    // Needs a document; paintEvent returns early without one.
    const bool rows = m_doc->ShownMode() == DISPLAY_HOURS;
    for (const QRectF& cell : SelectedCells()) {
        painter.fillRect(cell, tint);
        // Table rows get the wash alone; the outline is for days.
        if (rows)
            continue;
        painter.setPen(edge);
        painter.drawRect(cell);
    }
}

QRegion CCalendarView::MarksRegion() const {
    QRegion region;
    // A day's outline reaches a pixel past its right and bottom edges; the ring's smoothed stroke half
    // its width and a pixel of blending past its path.
    for (const QRectF& cell : SelectedCells())
        region += cell.toAlignedRect().adjusted(0, 0, 1, 1);
    if (const auto ring = CursorRing()) {
        // With a ring 2 px wide this is 2 / 2 + 1 = 2 pixels on each side.
        constexpr int RING_REACH = RING_WIDTH / 2 + 1;
        region += ring->toAlignedRect().adjusted(-RING_REACH, -RING_REACH, RING_REACH, RING_REACH);
    }
    return region;
}

// Call this after the selection, the cursor or its visibility has changed. When the ring moves
// from one day to the next, the old cell is still in m_marksShown and the new one is in `now`, so
// both are repainted.
void CCalendarView::UpdateMarks() {
    const QRegion now = MarksRegion();
    // Until the next paint both what shows and what will show may still be on screen.
    update(m_marksShown | now);
    m_marksShown |= now;
}

std::optional<CivilDate> CCalendarView::DayAt(const QPoint& point) const {
    if (m_doc == nullptr || m_doc->ShownMode() != DISPLAY_CALENDAR)
        return std::nullopt;
    const auto hit = HitTestPage(*m_doc, IntRect{0, 0, width(), height()}, static_cast<float>(point.x()),
                                 static_cast<float>(point.y()));
    // A hit can lie outside the days, for which the month index is negative. The index counts from
    // 0 and CivilDate from 1, so index 4 becomes month 5.
    if (!hit || hit->monthIndex < 0)
        return std::nullopt;
    return CivilDate{m_doc->Year(), hit->monthIndex + 1, hit->day};
}

// The table row under the point, or -1 when there is none or the calendar is shown. Since DayAt
// answers only in calendar mode, a point never gives both a row and a day.
int CCalendarView::RowAt(const QPoint& point) const {
    if (m_doc == nullptr || m_doc->ShownMode() != DISPLAY_HOURS)
        return -1;
    const auto hit = HitTestPage(*m_doc, IntRect{0, 0, width(), height()}, static_cast<float>(point.x()),
                                 static_cast<float>(point.y()));
    return hit ? hit->tableRow : -1;
}

// Carries out what m_selection reports after a key, a press or a drag. The result says whether the
// input was handled, which is separate from whether the cursor or the selection changed.
bool CCalendarView::Show(const SelectionStep& step) {
    if (step.cursor)
        NotifyCursor();
    if (step.selection) {
        UpdateMarks();
        emit selectionChanged();
    }
    return step.handled;
}

bool CCalendarView::ClearSelection() {
    // Nothing selected means no repaint and no signal, and the caller learns from the result that
    // there was nothing to clear.
    if (!m_selection.Clear())
        return false;
    UpdateMarks();
    emit selectionChanged();
    return true;
}

int CCalendarView::CursorItem() const {
    return m_doc == nullptr ? -1 : m_selection.CursorItem(m_doc->ShownMode(), m_doc->Year());
}

// The repaint comes first and happens in every case; the focus event is sent only while
// accessibility is active and the view has the focus. The number from CursorItem is used as a
// child index, so it must match the child numbering of the view's accessible interface.
void CCalendarView::NotifyCursor() {
    UpdateMarks();
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
    const int item = CursorItem();
    if (view == nullptr || item < 0)
        return;
    if (QAccessibleInterface* child = view->child(item)) {
        QAccessibleEvent focus(child, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool CCalendarView::CursorKey(const QKeyEvent& event) {
    // Other modifier bits, such as the keypad's, are masked out, so arrows on the keypad work too.
    // Ctrl+A needs Ctrl alone, while Ctrl+Up and Ctrl+Down also accept Shift, which is passed on
    // to the selection.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    std::optional<SelectionKey> key;
    const bool shift = (mods & Qt::ShiftModifier) != 0;
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_A)
        key = SelectionKey::All;
    else if ((mods & ~Qt::ShiftModifier) == Qt::ControlModifier &&
             (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down))
        // A month's step: Ctrl+Left and Ctrl+Right, like PageUp and PageDown, step the year.
        key = event.key() == Qt::Key_Up ? SelectionKey::PreviousMonth : SelectionKey::NextMonth;
    else if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        switch (event.key()) {
        case Qt::Key_Left:
            key = SelectionKey::Left;
            break;
        case Qt::Key_Right:
            key = SelectionKey::Right;
            break;
        case Qt::Key_Up:
            key = SelectionKey::Up;
            break;
        case Qt::Key_Down:
            key = SelectionKey::Down;
            break;
        case Qt::Key_Space:
            key = SelectionKey::Space;
            break;
        default:
            break;
        }
    }
    // An unmapped key stops here with false and leaves the selection alone. The document is used
    // unchecked, so the caller must have made sure there is one.
    return key && Show(m_selection.Key(*key, shift, m_doc->ShownMode(), m_doc->Year()));
}

void CCalendarView::keyPressEvent(QKeyEvent* event) {
    if (m_doc == nullptr || !CursorKey(*event)) {
        // Left to the main window: Escape, Ctrl+C, the years, the modes.
        QWidget::keyPressEvent(event);
        return;
    }
    // Any handled key brings the ring back after a mouse press has hidden it. The update inside
    // CursorKey may have run while the ring was still off and so missed it, hence a second one.
    m_cursorShown = true;
    UpdateMarks();
    event->accept();
}

void CCalendarView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_doc == nullptr)
        return;
    // The keyboard starts where the user's eye is: the selection, today, or the year's first day.
    const LocalDate today = CurrentLocalDate();
    // The cursor must be placed before NotifyCursor below, which repaints and announces its
    // position.
    m_selection.StartCursor(m_doc->Year(), CivilDate{today.year, today.month, today.day});
    const Qt::FocusReason reason = event->reason();
    // Focus from a click leaves m_cursorShown as it was, so clicking into the view does not bring
    // up the ring.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason)
        m_cursorShown = true;
    NotifyCursor();
}

void CCalendarView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The view no longer has the focus, so CursorRing gives nothing, but m_marksShown still covers
    // the old ring and gets it erased.
    UpdateMarks();
}

// A press on a day is the view's own: it selects, and never reaches the window, which would move.
void CCalendarView::mousePressEvent(QMouseEvent* event) {
    if (m_cursorShown) {
        m_cursorShown = false;
        UpdateMarks();
    }
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool left = event->button() == Qt::LeftButton;
    // Buttons other than the left count as hitting neither a row nor a day, so they fall through
    // to the base class.
    if (const int row = left ? RowAt(event->position().toPoint()) : -1; row >= 0) {
        Show(m_selection.PressRow(row, shift));
        event->accept();
        return;
    }
    const auto day = left ? DayAt(event->position().toPoint()) : std::nullopt;
    if (!day) {
        UpdateMarks();
        // The base class ignores the press, which lets it travel on to the parent.
        QWidget::mousePressEvent(event);
        return;
    }
    Show(m_selection.PressDay(*day, shift));
    event->accept();
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_selection.Dragging()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Over a gap between days the range stays as it was, but the event is still accepted so that
    // the drag remains the view's.
    if (const auto day = DayAt(event->position().toPoint()))
        Show(m_selection.DragTo(*day));
    event->accept();
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event) {
    // Release is asked only for the left button, so letting go of another one does not end a drag.
    if (event->button() != Qt::LeftButton || !m_selection.Release()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
}

void CCalendarView::OnPreparePrinting(QPrinter& printer) {
    PrintCommands::PreparePrinter(printer);
}

void CCalendarView::SetPrintLegend(bool on) {
    // Both the context menu and m_print come through here; an unchanged value is not saved again.
    // No repaint follows, since the choice concerns printing.
    if (m_choices.printLegend == on)
        return;
    m_choices.printLegend = on;
    SaveViewChoices(m_choices);
}

void CCalendarView::SetMarkShortDays(bool on) {
    if (m_choices.markShortDays == on)
        return;
    m_choices.markShortDays = on;
    // The page must have the new value before the repaint requested below.
    m_page.SetMarkShortDaysOnScreen(on);
    SaveViewChoices(m_choices);
    update();
}

void CCalendarView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* mark = menu.addAction(QStringLiteral("Отмечать сокращённые дни звёздочкой"));
    mark->setCheckable(true);
    // Checked before connecting, so that setting the initial state does not trigger the slot.
    mark->setChecked(m_choices.markShortDays);
    connect(mark, &QAction::toggled, this, &CCalendarView::SetMarkShortDays);
    QAction* legend = menu.addAction(PrintCommands::LegendChoice() + QStringLiteral(" при печати"));
    legend->setCheckable(true);
    legend->setChecked(m_choices.printLegend);
    connect(legend, &QAction::toggled, this, &CCalendarView::SetPrintLegend);
    menu.exec(event->globalPos());
    event->accept();
}

bool CCalendarView::PrintPage(QPrinter& printer) {
    return m_print.PrintPage(printer, m_doc);
}

// False means that there is no document, that the command is not one of the three print commands,
// or that the print run itself returned false.
bool CCalendarView::OnCommand(int commandId) {
    if (m_doc == nullptr)
        return false;
    switch (commandId) {
    case ID_FILE_PRINT:
        return m_print.Run(PrintRoute::Dialog, *m_doc);
    case ID_FILE_PRINT_DIRECT:
        return m_print.Run(PrintRoute::DefaultPrinter, *m_doc);
    case ID_FILE_PRINT_PREVIEW:
        return m_print.Run(PrintRoute::Preview, *m_doc);
    default:
        return false;
    }
}

QString CCalendarView::TooltipAt(const QPoint& point) const {
    if (m_doc == nullptr)
        return {};
    const auto hit = HitTestPage(*m_doc, IntRect{0, 0, width(), height()}, static_cast<float>(point.x()),
                                 static_cast<float>(point.y()));
    if (!hit)
        return {};
    // A table row is looked at first; otherwise the hit is read as a month index and a day.
    if (hit->tableRow >= 0)
        return QString::fromStdU16String(RowTooltip(*m_doc, hit->tableRow));
    return QString::fromStdU16String(DayTooltip(*m_doc, hit->monthIndex, hit->day));
}

bool CCalendarView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = TooltipAt(help->pos());
    if (text.isEmpty()) {
        // Moving from a day to an empty spot must take the old tip away. The event is ignored so
        // that it can go on to the parent, while true tells Qt that it was recognised here.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), text, this);
    return true;
}
