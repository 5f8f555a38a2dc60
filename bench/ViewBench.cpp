// Painting the view's page on screen and printing it to PDF.
#include "data/CalendarDoc.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "page/CalendarPagePainter.h"
#include "view/PagePrinting.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <filesystem>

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
    const QtFontFactory fonts;
    CalendarPagePainter page(fonts);
    page.SetUpMonthStyles();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        page.PaintScreen(graphics, doc, IntRect{0, 0, 1920, 1080}, static_cast<DisplayMode>(state.range(0)));
    }
    state.SetLabel(state.range(0) == DISPLAY_CALENDAR ? "calendar" : "hours");
}
BENCHMARK(ScreenPaint)->Arg(DISPLAY_CALENDAR)->Arg(DISPLAY_HOURS)->Unit(benchmark::kMillisecond);

// Printing from inside the running program: the view keeps its fonts and page painter; each print paints
// the page on a new PDF device, and the screen is painted in between (untimed), so each print makes its
// paper fonts again as the program does.
struct RunningView {
    CCalendarDoc doc = MakeDoc();
    QtFontFactory fonts;
    CalendarPagePainter page{fonts};
    QImage screen{1200, 780, QImage::Format_ARGB32_Premultiplied};

    RunningView() { page.SetUpMonthStyles(); }

    void PaintScreen() {
        QPainter painter(&screen);
        QtGraphics graphics(painter, ScreenUnitsPerInch(screen));
        page.PaintScreen(graphics, doc, IntRect{0, 0, 1200, 780}, DISPLAY_CALENDAR);
    }

    std::size_t Print() {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&out);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            PaintPrintedPage(writer, page, doc);
        }
        return static_cast<std::size_t>(out.size());
    }
};

// The first print of a running program pays for the PDF engine's and the fonts' set-up; registered first so
// that it runs first, once.
void PrintToPdfFirstTime(benchmark::State& state) {
    RunningView view;
    view.PaintScreen();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.Print());
}
BENCHMARK(PrintToPdfFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintToPdfAgain(benchmark::State& state) {
    RunningView view;
    view.PaintScreen();
    view.Print();
    for (auto _ : state) {
        state.PauseTiming();
        view.PaintScreen();
        state.ResumeTiming();
        benchmark::DoNotOptimize(view.Print());
    }
}
BENCHMARK(PrintToPdfAgain)->Unit(benchmark::kMillisecond);

} // namespace
