#include "PageExport.h"

#include "PagePrinting.h"
#include "data/CalendarDoc.h"
#include "data/MessageText.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "page/CalendarPagePainter.h"
#include "page/RosterPage.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int PDF_RESOLUTION = 1200;

QPageSize::PageSizeId PageSizeId(ExportPageSize size) {
    switch (size) {
    case ExportPageSize::Letter:
        return QPageSize::Letter;
    case ExportPageSize::A3:
        return QPageSize::A3;
    case ExportPageSize::A4:
        break;
    }
    return QPageSize::A4;
}

// A file written through QSaveFile replaces the target only when everything was written.
bool OpenSaveFile(QSaveFile& out, const std::filesystem::path& file, std::string& error) {
    out.setFileName(QString::fromStdString(file.string()));
    if (out.open(QIODevice::WriteOnly))
        return true;
    error = "cannot write " + PathText(file) + ": " + LibraryMessageText(out.errorString().toStdString());
    return false;
}

bool Commit(QSaveFile& out, const std::filesystem::path& file, std::string& error) {
    if (out.commit())
        return true;
    error = "cannot write " + PathText(file) + ": " + LibraryMessageText(out.errorString().toStdString());
    return false;
}

} // namespace

bool ExportPdf(const CCalendarDoc& doc, const std::filesystem::path& file, const PdfExportOptions& options,
               std::string& error) {
    QSaveFile out;
    if (!OpenSaveFile(out, file, error))
        return false;
    {
        QPdfWriter writer(&out);
        writer.setCreator(QStringLiteral("Tarvelo"));
        writer.setTitle(QString::fromStdU16String(PrintTitle(doc)));
        writer.setResolution(PDF_RESOLUTION);
        // The whole sheet is printable; the page keeps its own 10 mm margins.
        writer.setPageLayout(QPageLayout(QPageSize(PageSizeId(options.pageSize)),
                                         options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        const QtFontFactory fonts;
        CalendarPagePainter page(fonts);
        page.SetUpMonthStyles();
        if (!PaintPrintedPage(writer, page, doc, options.legend)) {
            out.cancelWriting();
            error = "cannot write " + PathText(file);
            return false;
        }
    }
    return Commit(out, file, error);
}

bool ExportPng(const CCalendarDoc& doc, const std::filesystem::path& file, const PngExportOptions& options,
               std::string& error) {
    QImage image(options.width * options.scale, options.height * options.scale,
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        error = "the picture is too large";
        return false;
    }
    image.setDevicePixelRatio(options.scale);
    image.fill(Qt::white);
    {
        const QtFontFactory fonts;
        CalendarPagePainter page(fonts);
        page.SetUpMonthStyles();
        page.SetMarkShortDaysOnScreen(options.markShortDays);
        QPainter painter(&image);
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        page.PaintScreen(graphics, doc, IntRect{0, 0, options.width, options.height}, options.displayMode);
    }

    QSaveFile out;
    if (!OpenSaveFile(out, file, error))
        return false;
    if (!image.save(&out, "PNG")) {
        out.cancelWriting();
        error = "cannot write " + PathText(file);
        return false;
    }
    return Commit(out, file, error);
}

bool ExportRosterPdf(const RosterPageContent& content, const std::filesystem::path& file,
                     std::string& error) {
    QSaveFile out;
    if (!OpenSaveFile(out, file, error))
        return false;
    {
        QPdfWriter writer(&out);
        writer.setCreator(QStringLiteral("Tarvelo"));
        writer.setTitle(QString::fromStdString(content.title));
        writer.setResolution(PDF_RESOLUTION);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            out.cancelWriting();
            error = "cannot write " + file.string();
            return false;
        }
        const PrinterMetrics metrics = MetricsOf(writer);
        painter.scale(metrics.dpiX / PAPER_UNITS_PER_INCH, metrics.dpiY / PAPER_UNITS_PER_INCH);
        {
            const QtFontFactory fonts;
            QtGraphics graphics(painter, PAPER_UNITS_PER_INCH);
            PaintRosterPage(graphics, fonts, metrics, content);
        }
        if (!painter.end()) {
            out.cancelWriting();
            error = "cannot write " + file.string();
            return false;
        }
    }
    return Commit(out, file, error);
}
