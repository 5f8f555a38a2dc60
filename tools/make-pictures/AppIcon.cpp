#include "AppIcon.h"

#include "Blur.h"
#include "CalendarSheet.h"
#include "Canvas.h"
#include "Palette.h"

#include <iterator>

namespace {

// Pale lines between the days keep the large sizes light; the blue outline holds the shape at 16 px.
const SheetColours kIconColours{
    QColor::fromRgba(palette::kLogoBlue),   QColor::fromRgba(palette::kIconGrid),
    QColor::fromRgba(palette::kLogoBlue),   QColor::fromRgba(palette::kWhite),
    QColor::fromRgba(palette::kWeekendRed), QColor::fromRgba(palette::kIconRing),
};

struct SizedLayout {
    int size;
    SheetLayout layout;
};

// Hand-fitted layouts for the small sizes, where every pixel counts; the large ones scale the 64-px layout,
// the last.
const SizedLayout kSmallLayouts[] = {
    {16,
     {.left = 0,
      .top = 2,
      .border = 1,
      .cell = 2,
      .columns = 5,
      .weekendColumns = 2,
      .rows = 3,
      .header = 4,
      .ringWidth = 1,
      .ringHeight = 3,
      .ringAbove = 2,
      .ringInset = 4}},
    {32,
     {.left = 1,
      .top = 4,
      .border = 1,
      .cell = 3,
      .columns = 7,
      .weekendColumns = 2,
      .rows = 5,
      .header = 6,
      .ringWidth = 2,
      .ringHeight = 5,
      .ringAbove = 3,
      .ringInset = 7}},
    {48,
     {.left = 2,
      .top = 5,
      .border = 1,
      .cell = 5,
      .columns = 7,
      .weekendColumns = 2,
      .rows = 5,
      .header = 10,
      .ringWidth = 3,
      .ringHeight = 7,
      .ringAbove = 4,
      .ringInset = 10}},
    {64,
     {.left = 3,
      .top = 8,
      .border = 2,
      .gridLine = 2,
      .cell = 6,
      .columns = 7,
      .weekendColumns = 2,
      .rows = 5,
      .header = 12,
      .ringWidth = 4,
      .ringHeight = 10,
      .ringAbove = 6,
      .ringInset = 12,
      .cornerRadius = 3}},
};

// The hand-fitted layout of `size`; any other size has the 64-px one.
SheetLayout SmallLayout(int size) {
    for (const SizedLayout& sized : kSmallLayouts) {
        if (sized.size == size)
            return sized.layout;
    }
    return std::end(kSmallLayouts)[-1].layout;
}

// The 64-px layout enlarged by a whole factor. The lines between the days grow only half as much as the rest,
// which would look heavy at these sizes; the cells take up the difference, and the sheet is centred again.
SheetLayout Scaled(SheetLayout l, int size, int factor) {
    l.top *= factor;
    l.border *= factor;
    l.gridLine = l.gridLine * factor / 2;
    l.cell = l.cell * factor + l.gridLine;
    l.header *= factor;
    l.ringWidth *= factor;
    l.ringHeight *= factor;
    l.ringAbove *= factor;
    l.ringInset *= factor;
    l.cornerRadius *= factor;
    l.left = (size - l.Width()) / 2;
    return l;
}

constexpr int kLargestHandFitted = 64;

} // namespace

QImage DrawAppIcon(int size) {
    QImage icon = MakeCanvas(size, size);
    const SheetLayout layout = size <= kLargestHandFitted
                                   ? SmallLayout(size)
                                   : Scaled(SmallLayout(kLargestHandFitted), size, size / kLargestHandFitted);
    if (size >= 2 * kLargestHandFitted) {
        // A soft shadow lifts the sheet off dark and light desktops alike.
        QImage shadow = MakeCanvas(size, size);
        {
            QPainter p(&shadow);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawRoundedRect(QRectF(layout.left, layout.top + size / 64.0, layout.Width(), layout.Height()),
                              layout.cornerRadius, layout.cornerRadius);
        }
        SoftBlur(shadow, size / 64);
        QPainter(&icon).drawImage(0, 0, shadow);
    }
    QPainter p(&icon);
    DrawCalendarSheet(p, layout, kIconColours);
    return icon;
}
