#include "CalendarView.h"

#include "PagePrinting.h"
#include "PrintFailure.h"
#include "data/CalendarDoc.h"
#include "graphics/qt/QtGraphics.h"
#include "page/PageHitTest.h"
#include "page/PageTooltips.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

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

} // namespace

CCalendarView::CCalendarView(QWidget* parent)
    : QWidget(parent), m_page(m_fonts), m_choices(LoadViewChoices()) {
    m_page.m_markShortDaysOnScreen = m_choices.markShortDays;
    // The hosting window's picture shows through wherever the page draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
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
    update();
}

void CCalendarView::paintEvent(QPaintEvent* /*event*/) {
    if (m_doc == nullptr)
        return;
    QPainter painter(this);
    QtGraphics graphics(painter, ScreenUnitsPerInch(*this));
    m_page.PaintScreen(graphics, *m_doc, IntRect{0, 0, width(), height()}, m_doc->ShownMode());
    PaintSelection(painter);
}

void CCalendarView::PaintSelection(QPainter& painter) const {
    if (!m_selection || m_doc->ShownMode() != DISPLAY_CALENDAR)
        return;
    // A translucent blue over the cells: the day kinds' colours and digits stay readable beneath.
    const QColor tint(40, 110, 220, 70);
    const QColor edge(40, 110, 220, 170);
    const IntRect page{0, 0, width(), height()};
    for (int m = 0; m < 12; ++m) {
        const CCalendarMonth& month = m_doc->m_months[static_cast<std::size_t>(m)];
        for (int day = 1; day <= month.m_daysInMonth; ++day) {
            const CivilDate date{m_doc->m_year, m + 1, day};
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
    return CivilDate{m_doc->m_year, hit->monthIndex + 1, hit->day};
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

bool CCalendarView::ClearSelection() {
    m_dragging = false;
    if (!m_selection)
        return false;
    m_selection.reset();
    update();
    emit selectionChanged();
    return true;
}

// A press on a day is the view's own: it selects, and never reaches the window, which would move.
void CCalendarView::mousePressEvent(QMouseEvent* event) {
    const auto day = event->button() == Qt::LeftButton ? DayAt(event->position().toPoint()) : std::nullopt;
    if (!day) {
        QWidget::mousePressEvent(event);
        return;
    }
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0 && m_selection;
    Select(extend ? m_anchor : *day, *day);
    m_dragging = true;
    event->accept();
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (const auto day = DayAt(event->position().toPoint()))
        Select(m_anchor, *day);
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
