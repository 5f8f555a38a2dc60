/*
 * Draws four tab pictures into one strip: a calendar sheet and a day page with a clock, first in
 * colour and then in grey. DrawTabIcons walks a 2 x 2 grid and moves and clips the painter to one
 * frame at a time, so both frame functions draw in coordinates that start at the frame's own
 * corner. They take their visible colours from the TabColours they are given, which keeps the
 * shapes of the two rows identical.
 */
#include "TabIcons.h"

#include "CalendarSheet.h"
#include "Canvas.h"
#include "Palette.h"
#include "PictureResources.h"

#include <array>

namespace {

constexpr int kFrameWidth = tarvelo::kTabFrameWidth;
constexpr int kFrameHeight = tarvelo::kTabFrameHeight;

// One set of colours for a whole row. A field left out of kColour or kGrey would be an invalid
// QColor.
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

QColor Rgb(QRgb rgb) {
    return QColor::fromRgba(rgb);
}

const TabColours kColour{
    .outline = Rgb(palette::kSheetBlue),
    .header = Rgb(palette::kSheetBlue),
    .paper = Rgb(palette::kWhite),
    .weekend = Rgb(palette::kWeekendRed),
    .ring = Rgb(palette::kLogoBlue),
    .lines = Rgb(palette::kSheetBlue),
    .clockRim = Rgb(palette::kLogoBlue),
    .hands = Rgb(palette::kClockHands),
};

// Neutral greys only, so the inactive tab reads as switched off.
const TabColours kGrey{
    .outline = Rgb(palette::kInactiveGrey),
    .header = Rgb(palette::kInactiveGrey),
    .paper = Rgb(palette::kWhite),
    .weekend = Rgb(palette::kInactiveLight),
    .ring = Rgb(palette::kInactiveDark),
    .lines = Rgb(palette::kInactiveGrey),
    .clockRim = Rgb(palette::kInactiveGrey),
    .hands = Rgb(palette::kInactiveDark),
};

void DrawCalendarFrame(QPainter& p, const TabColours& c) {
    SheetLayout layout;
    layout.left = 1;
    layout.top = 2;
    // The colours go in by position, with the outline twice, so their order matters.
    DrawCalendarSheet(p, layout, {c.outline, c.outline, c.header, c.paper, c.weekend, c.ring});
}

// A single day's page with hour lines, and a clock in front of its lower right corner.
void DrawDayFrame(QPainter& p, const TabColours& c) {
    constexpr int kSheetLeft = 1;
    constexpr int kSheetTop = 2;
    constexpr int kSheetWidth = 20;
    constexpr int kSheetHeight = 22;
    constexpr int kHeader = 6;
    constexpr int kRingInset = 5;
    constexpr int kRingWidth = 2;
    constexpr int kRingHeight = 4;
    constexpr int kLineIndent = 3;
    constexpr int kLineLength = 8;
    constexpr int kLineStep = 3;
    p.fillRect(kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight, c.outline);
    // The paper covers x 2 to 19 and y 8 to 22 of a sheet at x 1 to 20 and y 2 to 23. That leaves
    // a 1-px border and the header band in the outline colour.
    p.fillRect(kSheetLeft + 1, kSheetTop + kHeader, kSheetWidth - 2, kSheetHeight - kHeader - 1, c.paper);
    p.fillRect(kSheetLeft + kRingInset, 0, kRingWidth, kRingHeight, c.ring);
    p.fillRect(kSheetLeft + kSheetWidth - kRingInset - kRingWidth, 0, kRingWidth, kRingHeight, c.ring);
    // Lines fall at y 11, 14, 17 and 20; the bound of 22 keeps them off the last paper row and the
    // border.
    for (int y = kSheetTop + kHeader + kLineStep; y < kSheetTop + kSheetHeight - 2; y += kLineStep) {
        p.fillRect(kSheetLeft + kLineIndent, y, kLineLength, 1, c.lines);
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
    // The cleared disc has radius 9 and the rim's stroke ends at 7.5 + 0.75 = 8.25, so a gap of
    // 0.75 px shows.
    p.drawEllipse(centre, kRadius + kGap, kRadius + kGap);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(c.paper);
    p.setPen(QPen(c.clockRim, kRim));
    p.drawEllipse(centre, kRadius, kRadius);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Three o'clock.
    constexpr int kMinuteHand = 5;
    constexpr int kHourHand = 4;
    // Both hands include the hub pixel: the minute hand covers y 10 to 15, the hour hand x 23 to
    // 26.
    p.fillRect(kHub, kHubRow - kMinuteHand, 1, kMinuteHand + 1, c.hands);
    p.fillRect(kHub, kHubRow, kHourHand, 1, c.hands);
}

} // namespace

QImage DrawTabIcons() {
    QImage strip = MakeCanvas(2 * kFrameWidth, 2 * kFrameHeight);
    QPainter p(&strip);
    const std::array<const TabColours*, 2> rows{&kColour, &kGrey};
    for (int row = 0; row < 2; ++row) {
        // Column 0 the calendar sheet, column 1 the day sheet with its clock.
        for (int column = 0; column < 2; ++column) {
            p.save();
            p.translate(column * kFrameWidth, row * kFrameHeight);
            // Set after the move, so the clip is in frame coordinates. The clock's cleared disc
            // alone would reach y 24.5.
            p.setClipRect(0, 0, kFrameWidth, kFrameHeight);
            if (column == 0) {
                DrawCalendarFrame(p, *rows[static_cast<std::size_t>(row)]);
            } else {
                DrawDayFrame(p, *rows[static_cast<std::size_t>(row)]);
            }
            // Drops the move and the clip; otherwise the next frame's offset would add to this
            // one.
            p.restore();
        }
    }
    return strip;
}
