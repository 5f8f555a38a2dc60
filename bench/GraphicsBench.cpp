// Painting months through the QPainter surface, as the calendar view paints its year page.

#include "data/CalendarDoc.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "page/MonthPainter.h"
#include "page/ViewMonthStyles.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int PAGE_WIDTH = 1920;
constexpr int PAGE_HEIGHT = 1080;
constexpr int YEAR = 2015;
constexpr QRgb PAGE_BACKGROUND = 0xFFFFFFFF;

// The year page of the screen: 33 column units across, 26 row units down, 3 rows of 4 month blocks.
constexpr float COLUMN_UNITS = 33;
constexpr float ROW_UNITS = 26;
constexpr int BLOCK_ROWS = 3;
constexpr int BLOCK_COLUMNS = 4;

struct YearPage {
    YearPage() {
        DocumentSetup setup;
        setup.holidayFile = TARVELO_SOURCE_DIR "/resources/holidays.txt";
        setup.currentYear = YEAR;
        doc = std::make_unique<CCalendarDoc>(setup);
        const float colW = PAGE_WIDTH / COLUMN_UNITS;
        const float rowH = PAGE_HEIGHT / ROW_UNITS;
        const int daySize = std::min(static_cast<int>(0.5f * rowH), static_cast<int>(0.5f * colW));
        for (int m = 0; m < 12; ++m) {
            styles.emplace_back(fonts);
            ApplyViewMonthColors(styles.back());
            SetMonthDayFonts(styles.back(), fonts, MONTH_FONT_FAMILY, daySize);
        }
        const float blockW = std::trunc(7 * colW);
        const float blockH = std::trunc(7 * rowH);
        const double pitch = blockH + 1.5 * rowH;
        for (int r = 0; r < BLOCK_ROWS; ++r) {
            const auto y = static_cast<float>(std::trunc(1.5 * rowH + r * pitch));
            for (int c = 0; c < BLOCK_COLUMNS; ++c) {
                const float x =
                    std::trunc(colW + static_cast<float>(c) * colW + static_cast<float>(c) * blockW);
                blocks[static_cast<std::size_t>(BLOCK_COLUMNS * r + c)] = {x, y, blockW, blockH};
            }
        }
    }

    void Paint(QImage& image) const {
        image.fill(PAGE_BACKGROUND);
        QPainter painter(&image);
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        for (std::size_t m = 0; m < 12; ++m)
            DrawMonth(graphics, blocks[m], doc->Months()[m], styles[m]);
    }

    QtFontFactory fonts;
    std::unique_ptr<CCalendarDoc> doc;
    std::vector<MonthStyles> styles;
    std::array<RectF, 12> blocks{};
};

void BM_PaintYearOfMonths(benchmark::State& state) {
    const YearPage page;
    QImage image(PAGE_WIDTH, PAGE_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.Paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintYearOfMonths)->Unit(benchmark::kMillisecond);

} // namespace
