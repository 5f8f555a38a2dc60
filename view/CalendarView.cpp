#include "CalendarView.h"

#include "PagePrinting.h"
#include "PrintFailure.h"
#include "data/CalendarDoc.h"
#include "data/LocalDate.h"
#include "graphics/qt/QtGeometry.h"
#include "graphics/qt/QtGraphics.h"
#include "page/PageHitTest.h"
#include "page/PageLayout.h"
#include "page/PageTooltips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int WEEK = 7;
const QColor RING_COLOR(0x1C, 0x5B, 0xB8); // as the header's focus ring

// The same month and day in `year`; 29 February becomes the 28th in a common year.
CivilDate InYear(const CivilDate& date, int year) {
    return {year, date.month, std::min(date.day, DaysInMonth(year, date.month))};
}

const QString LEGEND_CHOICE = QStringLiteral("Легенда и список праздников");
const QString MARK_CHOICE = QStringLiteral("Отмечать сокращённые дни звёздочкой");

// The print dialog's own tab for the page: whether it carries the legend.
QWidget* MakePageOptionsTab(bool legend, QCheckBox*& box) {
    auto* tab = new QWidget;
    tab->setWindowTitle(QStringLiteral("Легенда"));
    auto* layout = new QVBoxLayout(tab);
    box = new QCheckBox(LEGEND_CHOICE, tab);
    box->setChecked(legend);
    box->setAccessibleName(LEGEND_CHOICE);
    box->setToolTip(QStringLiteral("Под таблицей: что значат цвета, праздники года и перенесённые дни; "
                                   "сокращённые дни отмечены звёздочкой"));
    layout->addWidget(box);
    layout->addStretch();
    return tab;
}

// The dialog opens with its options shown and the page's tab in front, so the legend's choice is seen
// without a click on the options' button. That button, the only one of the reset role, unfolds them; a
// dialog of another platform has none and shows its tabs as it will.
void ShowPageOptionsTab(QPrintDialog& dialog, QWidget* tab) {
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click();
        }
    }
    for (QWidget* parent = tab->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            tabs->setCurrentWidget(tab);
            break;
        }
    }
}

} // namespace

CCalendarView::CCalendarView(QWidget* parent)
    : QWidget(parent), m_page(m_fonts), m_choices(LoadViewChoices()) {
    m_page.m_markShortDaysOnScreen = m_choices.markShortDays;
    // The hosting window's picture shows through wherever the page draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // The days and the table's rows are reached by Tab and by a click; the main window places the view
    // in its Tab order after the years.
    setFocusPolicy(Qt::StrongFocus);
}

CCalendarView::~CCalendarView() {
    if (m_doc != nullptr)
        m_doc->RemoveView(this);
}

void CCalendarView::SetDocument(CCalendarDoc* doc) {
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
    if (m_doc != nullptr && m_cursor && m_cursor->year != m_doc->Year()) {
        m_cursor = InYear(*m_cursor, m_doc->Year());
        if (hasFocus())
            NotifyCursor();
    }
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
    if (m_dropHighlight) {
        // The whole view as the target: a light wash and a frame in the selection's blue.
        painter.fillRect(rect(), QColor(40, 110, 220, 40));
        painter.setPen(QPen(QColor(40, 110, 220, 200), 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void CCalendarView::PaintCursor(QPainter& painter) const {
    if (!m_cursorShown || !hasFocus())
        return;
    const IntRect page{0, 0, width(), height()};
    RectF cell;
    if (m_doc->ShownMode() == DISPLAY_CALENDAR && m_cursor && m_cursor->year == m_doc->Year())
        cell = DayRect(*m_doc, page, m_cursor->month - 1, m_cursor->day);
    else if (m_doc->ShownMode() == DISPLAY_HOURS && m_rowCursor >= 0)
        cell = LayoutHoursTable(page, false).Row(m_rowCursor);
    if (cell.Width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(RING_COLOR, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ToQRectF(cell).adjusted(-1, -1, 1, 1), 3, 3);
    painter.restore();
}

void CCalendarView::SetDropHighlight(bool on) {
    if (m_dropHighlight == on)
        return;
    m_dropHighlight = on;
    update();
}

void CCalendarView::PaintSelection(QPainter& painter) const {
    // A translucent blue over the cells: the day kinds' colours and digits stay readable beneath.
    const QColor tint(40, 110, 220, 70);
    const QColor edge(40, 110, 220, 170);
    const IntRect page{0, 0, width(), height()};
    if (m_rowSelection && m_doc->ShownMode() == DISPLAY_HOURS) {
        const TableLayout table = LayoutHoursTable(page, false);
        for (int row = m_rowSelection->first; row <= m_rowSelection->last; ++row)
            painter.fillRect(ToQRectF(table.Row(row)), tint);
        return;
    }
    if (!m_selection || m_doc->ShownMode() != DISPLAY_CALENDAR)
        return;
    for (int m = 0; m < 12; ++m) {
        const CCalendarMonth& month = m_doc->Month(m);
        for (int day = 1; day <= month.DaysInMonth(); ++day) {
            const CivilDate date{m_doc->Year(), m + 1, day};
            if (date < m_selection->from || m_selection->to < date)
                continue;
            const RectF cell = DayRect(*m_doc, page, m, day);
            const QRectF rect(cell.X + 1, cell.Y + 1, cell.Width - 2, cell.Height - 2);
            painter.fillRect(rect, tint);
            painter.setPen(edge);
            painter.drawRect(rect);
        }
    }
}

std::optional<CivilDate> CCalendarView::DayAt(const QPoint& point) const {
    if (m_doc == nullptr || m_doc->ShownMode() != DISPLAY_CALENDAR)
        return std::nullopt;
    const auto hit = HitTestPage(*m_doc, IntRect{0, 0, width(), height()}, static_cast<float>(point.x()),
                                 static_cast<float>(point.y()));
    if (!hit || hit->monthIndex < 0)
        return std::nullopt;
    return CivilDate{m_doc->Year(), hit->monthIndex + 1, hit->day};
}

int CCalendarView::RowAt(const QPoint& point) const {
    if (m_doc == nullptr || m_doc->ShownMode() != DISPLAY_HOURS)
        return -1;
    const auto hit = HitTestPage(*m_doc, IntRect{0, 0, width(), height()}, static_cast<float>(point.x()),
                                 static_cast<float>(point.y()));
    return hit ? hit->tableRow : -1;
}

void CCalendarView::Select(const CivilDate& anchor, const CivilDate& end) {
    m_anchor = anchor;
    const DateRange range = anchor < end ? DateRange{anchor, end} : DateRange{end, anchor};
    if (m_selection == range)
        return;
    m_selection = range;
    update();
    emit selectionChanged();
}

void CCalendarView::SelectRows(int anchor, int end) {
    m_rowAnchor = anchor;
    const RowRange rows{std::min(anchor, end), std::max(anchor, end)};
    if (m_rowSelection == rows)
        return;
    m_rowSelection = rows;
    update();
    emit selectionChanged();
}

bool CCalendarView::ClearSelection() {
    m_dragging = false;
    if (!m_selection && !m_rowSelection)
        return false;
    m_selection.reset();
    m_rowSelection.reset();
    update();
    emit selectionChanged();
    return true;
}

int CCalendarView::CursorItem() const {
    if (m_doc == nullptr)
        return -1;
    if (m_doc->ShownMode() == DISPLAY_HOURS)
        return m_rowCursor;
    if (!m_cursor || m_cursor->year != m_doc->Year())
        return -1;
    return DayNumberOf(*m_cursor) - DayNumberOf({m_doc->Year(), 1, 1});
}

void CCalendarView::NotifyCursor() {
    update();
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

void CCalendarView::MoveCursor(const CivilDate& date) {
    const int year = m_doc->Year();
    // The cursor stays in the shown year; PageUp and PageDown change the year.
    CivilDate target = date;
    if (target.year < year)
        target = {year, 1, 1};
    else if (target.year > year)
        target = {year, 12, 31};
    m_cursor = target;
    NotifyCursor();
}

void CCalendarView::MoveRowCursor(int row) {
    m_rowCursor = std::clamp(row, 0, TOTALS_ROW_COUNT - 1);
    NotifyCursor();
}

bool CCalendarView::CursorKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool calendar = m_doc->ShownMode() == DISPLAY_CALENDAR;
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_A) {
        if (calendar)
            Select({m_doc->Year(), 1, 1}, {m_doc->Year(), 12, 31});
        else
            SelectRows(0, TOTALS_ROW_COUNT - 1);
        return true;
    }
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    const bool extend = mods == Qt::ShiftModifier;
    int step = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        step = calendar ? -1 : 0;
        break;
    case Qt::Key_Right:
        step = calendar ? 1 : 0;
        break;
    case Qt::Key_Up:
        step = calendar ? -WEEK : -1;
        break;
    case Qt::Key_Down:
        step = calendar ? WEEK : 1;
        break;
    case Qt::Key_Space:
        if (extend)
            return false;
        // The day (or row) under the cursor alone.
        if (calendar && m_cursor)
            Select(*m_cursor, *m_cursor);
        else if (!calendar && m_rowCursor >= 0)
            SelectRows(m_rowCursor, m_rowCursor);
        return true;
    default:
        return false;
    }
    if (step == 0)
        return false;
    if (calendar) {
        const CivilDate from = m_cursor.value_or(CivilDate{m_doc->Year(), 1, 1});
        MoveCursor(AddDays(from, step));
        if (extend)
            Select(m_selection ? m_anchor : from, *m_cursor);
    } else {
        const int from = std::max(m_rowCursor, 0);
        MoveRowCursor(from + step);
        if (extend)
            SelectRows(m_rowSelection ? m_rowAnchor : from, m_rowCursor);
    }
    return true;
}

void CCalendarView::keyPressEvent(QKeyEvent* event) {
    if (m_doc == nullptr || !CursorKey(*event)) {
        // Left to the main window: Escape, Ctrl+C, the years, the modes.
        QWidget::keyPressEvent(event);
        return;
    }
    m_cursorShown = true;
    update();
    event->accept();
}

void CCalendarView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_doc == nullptr)
        return;
    // The keyboard starts where the user's eye is: the selection, today, or the year's first day.
    if (!m_cursor || m_cursor->year != m_doc->Year()) {
        if (m_selection && m_selection->from.year == m_doc->Year())
            m_cursor = m_selection->from;
        else if (const LocalDate today = CurrentLocalDate(); today.year == m_doc->Year())
            m_cursor = CivilDate{today.year, today.month, today.day};
        else
            m_cursor = CivilDate{m_doc->Year(), 1, 1};
    }
    if (m_rowCursor < 0)
        m_rowCursor = m_rowSelection ? m_rowSelection->first : 0;
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason)
        m_cursorShown = true;
    NotifyCursor();
}

void CCalendarView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// A press on a day is the view's own: it selects, and never reaches the window, which would move.
void CCalendarView::mousePressEvent(QMouseEvent* event) {
    m_cursorShown = false;
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    if (const int row = event->button() == Qt::LeftButton ? RowAt(event->position().toPoint()) : -1;
        row >= 0) {
        m_rowCursor = row;
        SelectRows(shift && m_rowSelection ? m_rowAnchor : row, row);
        event->accept();
        return;
    }
    const auto day = event->button() == Qt::LeftButton ? DayAt(event->position().toPoint()) : std::nullopt;
    if (!day) {
        update();
        QWidget::mousePressEvent(event);
        return;
    }
    const bool extend = shift && m_selection;
    m_cursor = day;
    Select(extend ? m_anchor : *day, *day);
    m_dragging = true;
    event->accept();
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (const auto day = DayAt(event->position().toPoint())) {
        m_cursor = day;
        Select(m_anchor, *day);
    }
    event->accept();
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    event->accept();
}

void CCalendarView::OnPreparePrinting(QPrinter& printer) {
    printer.setFromTo(1, 1);
}

void CCalendarView::SetPrintLegend(bool on) {
    if (m_choices.printLegend == on)
        return;
    m_choices.printLegend = on;
    SaveViewChoices(m_choices);
}

void CCalendarView::SetMarkShortDays(bool on) {
    if (m_choices.markShortDays == on)
        return;
    m_choices.markShortDays = on;
    m_page.m_markShortDaysOnScreen = on;
    SaveViewChoices(m_choices);
    update();
}

void CCalendarView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* mark = menu.addAction(MARK_CHOICE);
    mark->setCheckable(true);
    mark->setChecked(m_choices.markShortDays);
    connect(mark, &QAction::toggled, this, &CCalendarView::SetMarkShortDays);
    QAction* legend = menu.addAction(LEGEND_CHOICE + QStringLiteral(" при печати"));
    legend->setCheckable(true);
    legend->setChecked(m_choices.printLegend);
    connect(legend, &QAction::toggled, this, &CCalendarView::SetPrintLegend);
    menu.exec(event->globalPos());
    event->accept();
}

bool CCalendarView::PrintPage(QPrinter& printer) {
    const PaperLegend legend = m_choices.printLegend ? PaperLegend::With : PaperLegend::Without;
    // The job's name, and the title of a PDF printed to a file.
    if (m_doc != nullptr)
        printer.setDocName(QString::fromStdU16String(PrintTitle(*m_doc)));
    if (m_doc != nullptr && PaintPrintedPage(printer, m_page, *m_doc, legend))
        return true;
    QMessageBox::warning(
        window(), QStringLiteral("Печать"),
        QStringLiteral("Не удалось распечатать календарь: %1.").arg(PrintFailureReason(printer)));
    return false;
}

bool CCalendarView::OnCommand(int commandId) {
    if (m_doc == nullptr)
        return false;
    // The printer is made only here: loading the print system costs more than painting the page.
    switch (commandId) {
    case ID_FILE_PRINT: {
        QPrinter printer(QPrinter::HighResolution);
        OnPreparePrinting(printer);
        QPrintDialog dialog(&printer, window());
        dialog.setMinMax(1, 1);
        QCheckBox* legend = nullptr;
        QWidget* tab = MakePageOptionsTab(m_choices.printLegend, legend);
        // Owned by the dialog whether or not its platform shows option tabs (the tab widget takes it over).
        tab->setParent(&dialog);
        tab->hide();
        dialog.setOptionTabs({tab});
        ShowPageOptionsTab(dialog, tab);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        SetPrintLegend(legend->isChecked());
        return PrintPage(printer);
    }
    case ID_FILE_PRINT_DIRECT: {
        if (QPrinterInfo::defaultPrinter().isNull())
            return false;
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        OnPreparePrinting(printer);
        return PrintPage(printer);
    }
    case ID_FILE_PRINT_PREVIEW: {
        QPrinter printer(QPrinter::HighResolution);
        OnPreparePrinting(printer);
        QPrintPreviewDialog preview(&printer, window());
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* target) { PrintPage(*target); });
        // The same choice on the preview's tool bar, shown at once.
        if (auto* toolBar = preview.findChild<QToolBar*>()) {
            toolBar->addSeparator();
            QAction* legend = toolBar->addAction(LEGEND_CHOICE);
            legend->setCheckable(true);
            legend->setChecked(m_choices.printLegend);
            connect(legend, &QAction::toggled, &preview, [this, &preview](bool on) {
                SetPrintLegend(on);
                if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
                    widget->updatePreview();
            });
        }
        // The page as wide as the dialog: the whole page in view leaves the figures too small to read.
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
            widget->fitToWidth();
        return preview.exec() == QDialog::Accepted;
    }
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
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), text, this);
    return true;
}
