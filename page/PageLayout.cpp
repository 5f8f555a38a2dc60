#include "PageLayout.h"

#include "data/CalendarTotals.h"
#include "page/PrinterMetrics.h"

#include <algorithm>
#include <cstdint>

namespace {

// Font sizes compare as unsigned, so a negative size (an empty page) never wins.
int UnsignedMin(int a, int b) {
    return static_cast<int>(std::min(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)));
}

} // namespace

CalendarLayout LayoutYearCalendar(const IntRect& page, bool printing) {
    const RectF area = ToRectF(page);
    CalendarLayout layout;
    layout.colW = area.Width / (printing ? 31.0F : 33.0F);
    layout.rowH = area.Height / 26.0F;
    const float colW = layout.colW;
    const float rowH = layout.rowH;
    const float x0 = printing ? area.X : area.X + colW;
    const float y0 = printing ? area.Y : area.Y + 1.5F * rowH;
    layout.titleSize = UnsignedMin(static_cast<int>(0.6F * rowH), static_cast<int>(0.8F * colW));
    layout.daySize = UnsignedMin(static_cast<int>(0.5F * rowH), static_cast<int>(0.5F * colW));

    const int blockW = static_cast<int>(7.0F * colW);
    const int blockH = static_cast<int>(7.0F * rowH);
    const double pitch = blockH + 1.5 * static_cast<double>(rowH);
    for (int r = 0; r < 3; ++r) {
        const int yRow = static_cast<int>(static_cast<double>(y0) + r * pitch);
        for (int c = 0; c < 4; ++c) {
            const auto m = static_cast<std::size_t>(4 * r + c);
            const int x =
                static_cast<int>(x0 + static_cast<float>(c) * colW + static_cast<float>(c * blockW));
            layout.blocks[m] = RectF{static_cast<float>(x), static_cast<float>(yRow),
                                     static_cast<float>(blockW), static_cast<float>(blockH)};
            const auto bandTop = static_cast<float>(static_cast<int>(static_cast<float>(yRow) - rowH));
            layout.bands[m] = RectF{static_cast<float>(x), bandTop, static_cast<float>(blockW), rowH};
        }
    }
    return layout;
}

RectF TableLayout::Row(int i) const {
    return RectF{left, yS + static_cast<float>(i + 2) * rowH, 7.0F * colW + TABLE_HOURS_SHIFT, rowH};
}

TableLayout LayoutHoursTable(const IntRect& page, bool printing) {
    const RectF area = ToRectF(page);
    TableLayout layout;
    layout.colW = area.Width / (printing ? 7.0F : 7.2F);
    layout.rowH = area.Height / (printing ? 21.0F : 22.0F);
    layout.left = area.X;
    layout.yS = printing ? area.Y + area.Height + layout.rowH : area.Y + 0.5F * layout.rowH;
    const float xS = layout.left;
    layout.countsBox = RectF{xS + layout.colW, layout.yS + 2.0F * layout.rowH, 3.0F * layout.colW - 2.0F,
                             static_cast<float>(TOTALS_ROW_COUNT) * layout.rowH};
    layout.hoursBox = layout.countsBox;
    layout.hoursBox.X = xS + 4.0F * layout.colW + 2.0F;
    layout.tableSize =
        UnsignedMin(static_cast<int>(0.5F * layout.rowH), static_cast<int>(0.08F * layout.colW));
    return layout;
}

PaperFrame PaperFrameOf(const PrinterMetrics& printer) {
    PaperFrame frame;
    frame.width = MulDiv(printer.widthPixels, 100, printer.dpiX);
    frame.height = MulDiv(printer.heightPixels, 100, printer.dpiY);
    frame.marginX = printer.widthMm > 0 ? frame.width * 10 / printer.widthMm : 0;
    frame.marginY = printer.heightMm > 0 ? frame.height * 10 / printer.heightMm : 0;
    return frame;
}

PaperLegendSplit SplitPaperForLegend(const IntRect& calendar, int footerTop, int pageHeight) {
    // The table ends 22 of its rows (each 1/21 of the calendar's height) below the calendar, and the
    // legend starts half a row lower: 87/42 of the calendar's height below its top.
    const auto want = static_cast<int>(LEGEND_SHARE * static_cast<float>(pageHeight));
    const int tallest =
        static_cast<int>(static_cast<std::int64_t>(footerTop - want - calendar.top) * 42 / 87);
    PaperLegendSplit split;
    split.calendar = calendar;
    if (tallest < calendar.bottom - calendar.top)
        split.calendar.bottom = calendar.top + std::max(tallest, 0);
    const TableLayout table = LayoutHoursTable(split.calendar, true);
    const RectF lastRow = table.Row(TOTALS_ROW_COUNT - 1);
    const float top = lastRow.Y + 1.5F * table.rowH;
    split.legend =
        RectF{static_cast<float>(calendar.left), top, static_cast<float>(calendar.right - calendar.left),
              std::max(0.0F, static_cast<float>(footerTop) - top)};
    return split;
}
