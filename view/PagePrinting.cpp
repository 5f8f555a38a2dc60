#include "PagePrinting.h"

#include "graphics/qt/QtGraphics.h"
#include "page/CalendarPagePainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

PrinterMetrics MetricsOf(const QPaintDevice& device) {
    return {device.logicalDpiX(), device.logicalDpiY(), device.width(),
            device.height(),      device.widthMM(),     device.heightMM()};
}

bool PaintPrintedPage(QPagedPaintDevice& device, CalendarPagePainter& page, const CCalendarDoc& doc,
                      PaperLegend legend) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const PrinterMetrics metrics = MetricsOf(device);
    painter.scale(metrics.dpiX / PAPER_UNITS_PER_INCH, metrics.dpiY / PAPER_UNITS_PER_INCH);
    {
        QtGraphics graphics(painter, PAPER_UNITS_PER_INCH);
        page.PaintPaper(graphics, doc, metrics, legend);
    }
    return painter.end();
}
