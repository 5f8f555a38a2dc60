#include "CalendarView.h"

#include "PageHitTest.h"
#include "PagePrinting.h"
#include "PageTooltips.h"
#include "PrintFailure.h"
#include "data/CalendarDoc.h"
#include "graphics/qt/QtGraphics.h"

#include <QFile>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolTip>

CCalendarView::CCalendarView(QWidget* parent) : QWidget(parent), m_page(m_fonts) {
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
    m_page.Paint(graphics, m_doc, PageRect{0, 0, width(), height()}, nullptr);
}

void CCalendarView::OnPreparePrinting(QPrinter& printer) {
    printer.setFromTo(1, 1);
}

bool CCalendarView::PrintPage(QPrinter& printer) {
    if (PaintPrintedPage(printer, m_page, m_doc))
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
        if (dialog.exec() != QDialog::Accepted)
            return false;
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
        return preview.exec() == QDialog::Accepted;
    }
    default:
        return false;
    }
}

QString CCalendarView::TooltipAt(const QPoint& point) const {
    if (m_doc == nullptr)
        return {};
    const auto hit = HitTestPage(*m_doc, PageRect{0, 0, width(), height()}, static_cast<float>(point.x()),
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
    // Window tests read what a user would see from here.
    if (const QString log = qEnvironmentVariable("TARVELO_TOOLTIP_LOG"); !log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    }
    return true;
}
