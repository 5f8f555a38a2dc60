// Painting months through the QPainter surface, as the calendar view paints its year page.

#include "data/CalendarDoc.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "page/MonthPainter.h"
#include "page/PageLayout.h"
#include "page/ViewMonthStyles.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int PAGE_WIDTH = 1920;
constexpr int PAGE_HEIGHT = 1080;
constexpr int YEAR = 2015;
constexpr QRgb PAGE_BACKGROUND = 0xFFFFFFFF;

struct YearPage {
    YearPage() {
        DocumentSetup setup;
        setup.holidayFile = TARVELO_SOURCE_DIR "/resources/holidays.txt";
        setup.currentYear = YEAR;
        doc = std::make_unique<CCalendarDoc>(setup);
        // The screen's own layout of the year page, as the view paints it.
        const CalendarLayout layout = LayoutYearCalendar({0, 0, PAGE_WIDTH, PAGE_HEIGHT}, false);
        for (int m = 0; m < 12; ++m) {
            styles.emplace_back(fonts);
            ApplyViewMonthColors(styles.back());
            SetMonthDayFonts(styles.back(), fonts, MONTH_FONT_FAMILY, layout.daySize);
        }
        blocks = layout.blocks;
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
