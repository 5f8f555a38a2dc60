// One whole paint of the skinned window with the main window's look (background picture, fill, edge
// lines, title, caption glyphs), from the kept background layer and, while resizing, without it.
#include "app/qt/MainWindowLook.h"
#include "graphics/ImageResources.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"
#include "skin/qt/PNGWindow.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

class SkinnedWindow : public CPNGWindow<QDialog> {
public:
    SkinnedWindow() {
        const QtResourceProvider resources;
        const QtImageDecoder decoder;
        main_window_look::Apply(*this, ImageSource{resources, decoder});
    }
};

void WholeWindowPaint(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    SkinnedWindow window;
    window.resize(width, height);
    QImage surface(width, height, QImage::Format_RGB32);
    // The second paint of the same look keeps the stretched background.
    window.render(&surface);
    window.render(&surface);
    for (auto _ : state)
        window.render(&surface);
}
BENCHMARK(WholeWindowPaint)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// A paint during a live resize: every size is new, so the background is stretched straight into the window.
void WholeWindowPaintWhileResizing(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    SkinnedWindow window;
    QImage surface(width, height, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        window.resize(width - (step++ % 2), height);
        window.render(&surface);
    }
}
BENCHMARK(WholeWindowPaintWhileResizing)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

} // namespace
