// One whole paint of the main window: the skin with its kept background layer, the header, and the view's
// page on top.
#include "app/qt/CalendarDlg.h"
#include "data/CalendarDoc.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<CCalendarDoc> MakeDoc() {
    DocumentSetup setup;
    setup.holidayFile = std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";
    setup.currentYear = 2015;
    return std::make_unique<CCalendarDoc>(setup);
}

void MainWindowPaint(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    CCalendarDlg dialog(MakeDoc());
    dialog.Document()->SetDisplayMode(static_cast<DisplayMode>(state.range(2)));
    dialog.resize(width, height);
    dialog.OnInitDialog();
    QImage surface(width, height, QImage::Format_RGB32);
    // The first two paints make the fonts and the kept background layer.
    dialog.render(&surface);
    dialog.render(&surface);
    for (auto _ : state)
        dialog.render(&surface);
}
BENCHMARK(MainWindowPaint)
    ->ArgNames({"width", "height", "mode"})
    ->Args({1280, 800, 0})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
