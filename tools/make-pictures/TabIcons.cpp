#include "TabIcons.h"

#include "CalendarSheet.h"
#include "Canvas.h"
#include "Palette.h"

#include <QPainterPath>
#include <array>

namespace {

constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 24;

struct TabColours {
    QColor outline;
    QColor header;
    QColor paper;
    QColor weekend;
    QColor ring;
    QColor lines;
    QColor clockRim;
    QColor hands;
};

const TabColours kColour{
    QColor::fromRgba(palette::kSheetBlue), QColor::fromRgba(palette::kSheetBlue),
    QColor::fromRgba(palette::kWhite),     QColor::fromRgba(palette::kWeekendRed),
    QColor::fromRgba(palette::kLogoBlue),  QColor::fromRgba(palette::kSheetBlue),
    QColor::fromRgba(palette::kLogoBlue),  QColor(0x50, 0x50, 0x50),
};

const TabColours kGrey{
    QColor::fromRgba(palette::kInactiveGrey),
    QColor::fromRgba(palette::kInactiveGrey),
    QColor::fromRgba(palette::kWhite),
    QColor(0xDD, 0xDD, 0xDD),
    QColor(0x99, 0x99, 0x99),
    QColor::fromRgba(palette::kInactiveGrey),
    QColor::fromRgba(palette::kInactiveGrey),
    QColor(0x99, 0x99, 0x99),
};

void DrawCalendarFrame(QPainter& p, const TabColours& c) {
    SheetLayout layout;
    layout.left = 1;
    layout.top = 2;
    DrawCalendarSheet(p, layout, {c.outline, c.outline, c.header, c.paper, c.weekend, c.ring});
}

// A single day's page with hour lines, and a clock in front of its lower right corner.
void DrawDayFrame(QPainter& p, const TabColours& c) {
    constexpr int kSheetLeft = 1;
    constexpr int kSheetTop = 2;
    constexpr int kSheetWidth = 20;
    constexpr int kSheetHeight = 22;
    constexpr int kHeader = 6;
    p.fillRect(kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight, c.outline);
    p.fillRect(kSheetLeft + 1, kSheetTop + kHeader, kSheetWidth - 2, kSheetHeight - kHeader - 1, c.paper);
    p.fillRect(kSheetLeft + 5, 0, 2, 4, c.ring);
    p.fillRect(kSheetLeft + kSheetWidth - 7, 0, 2, 4, c.ring);
    for (int y = kSheetTop + kHeader + 3; y < kSheetTop + kSheetHeight - 2; y += 3) {
        p.fillRect(kSheetLeft + 3, y, 8, 1, c.lines);
    }

    // The clock's centre is the middle of pixel (23, 15), so the hands below fill whole pixels.
    constexpr int kHub = 23;
    constexpr int kHubRow = 15;
    const QPointF centre(kHub + 0.5, kHubRow + 0.5);
    constexpr qreal kRadius = 7.5;
    constexpr qreal kRim = 1.5;
    constexpr qreal kGap = 1.5;
    p.setRenderHint(QPainter::Antialiasing, true);
    // A transparent ring around the clock keeps it apart from the sheet.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, kRadius + kGap, kRadius + kGap);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(c.paper);
    p.setPen(QPen(c.clockRim, kRim));
    p.drawEllipse(centre, kRadius, kRadius);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Three o'clock.
    constexpr int kMinuteHand = 5;
    constexpr int kHourHand = 4;
    p.fillRect(kHub, kHubRow - kMinuteHand, 1, kMinuteHand + 1, c.hands);
    p.fillRect(kHub, kHubRow, kHourHand, 1, c.hands);
}

} // namespace

QImage DrawTabIcons() {
    QImage strip = MakeCanvas(2 * kFrameWidth, 2 * kFrameHeight);
    QPainter p(&strip);
    const std::array<const TabColours*, 2> rows{&kColour, &kGrey};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            p.save();
            p.translate(column * kFrameWidth, row * kFrameHeight);
            p.setClipRect(0, 0, kFrameWidth, kFrameHeight);
            if (column == 0) {
                DrawCalendarFrame(p, *rows[static_cast<std::size_t>(row)]);
            } else {
                DrawDayFrame(p, *rows[static_cast<std::size_t>(row)]);
            }
            p.restore();
        }
    }
    return strip;
}
