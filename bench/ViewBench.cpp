// Painting the view's page on screen and printing it to PDF.
#include "data/CalendarDoc.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "view/CalendarPagePainter.h"
#include "view/PageExport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

CCalendarDoc MakeDoc() {
    DocumentSetup setup;
    setup.holidayFile = std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";
    setup.currentYear = 2015;
    return CCalendarDoc(setup);
}

// One paint of a 1920 x 1080 view, as its paint event does it: fonts made once, then reused.
void ScreenPaint(benchmark::State& state) {
    CCalendarDoc doc = MakeDoc();
    doc.m_displayMode = static_cast<int>(state.range(0));
    const QtFontFactory fonts;
    CalendarPagePainter page(fonts);
    page.SetUpMonthStyles();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        page.Paint(graphics, &doc, PageRect{0, 0, 1920, 1080}, nullptr);
    }
    state.SetLabel(state.range(0) == DISPLAY_CALENDAR ? "calendar" : "hours");
}
BENCHMARK(ScreenPaint)->Arg(DISPLAY_CALENDAR)->Arg(DISPLAY_HOURS)->Unit(benchmark::kMillisecond);

std::filesystem::path PdfPath() {
    return std::filesystem::temp_directory_path() / ("tarvelo-bench-" + std::to_string(::getpid()) + ".pdf");
}

// The first print of a running program pays for the PDF engine's and the fonts' set-up; registered first so
// that it runs first, once.
void PrintToPdfFirstTime(benchmark::State& state) {
    const CCalendarDoc doc = MakeDoc();
    std::string error;
    for (auto _ : state)
        ExportPdf(doc, PdfPath(), {}, error);
    std::filesystem::remove(PdfPath());
}
BENCHMARK(PrintToPdfFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintToPdfAgain(benchmark::State& state) {
    const CCalendarDoc doc = MakeDoc();
    std::string error;
    for (auto _ : state)
        ExportPdf(doc, PdfPath(), {}, error);
    std::filesystem::remove(PdfPath());
}
BENCHMARK(PrintToPdfAgain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
