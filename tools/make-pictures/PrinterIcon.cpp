#include "PrinterIcon.h"

#include "Canvas.h"
#include "Palette.h"
#include "PictureResources.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int kFrame = tarvelo::kPrintFrameSize;
constexpr std::array<QRgb, 2> kFrameColours{palette::kPrinterLight, palette::kPrinterDark};

// Outline rectangles sit on pixel centres (the +0.5) so that 1-px strokes cover whole pixels.
QRectF PixelOutline(int left, int top, int right, int bottom) {
    return QRectF(QPointF(left + 0.5, top + 0.5), QPointF(right + 0.5, bottom + 0.5));
}

void DrawPrinter(QPainter& p, const QColor& c) {
    const QPen outline(c, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    constexpr qreal kBodyRadius = 2.0;

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    // Paper waiting in the feeder above the body.
    p.drawRect(PixelOutline(5, 1, 12, 5));
    // Body.
    p.drawRoundedRect(PixelOutline(1, 5, 16, 13), kBodyRadius, kBodyRadius);

    // The printed sheet in front of the body hides the body's lower edge.
    const QRectF sheet = PixelOutline(4, 10, 13, 16);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(sheet, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawRect(sheet);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Lines of print on the sheet and the status light on the body.
    p.fillRect(6, 12, 6, 1, c);
    p.fillRect(6, 14, 4, 1, c);
    p.fillRect(13, 7, 2, 1, c);
}

} // namespace

QImage DrawPrinterIcon() {
    QImage strip = MakeCanvas(kFrame, kFrame * static_cast<int>(kFrameColours.size()));
    QPainter p(&strip);
    for (std::size_t frame = 0; frame < kFrameColours.size(); ++frame) {
        p.save();
        p.translate(0, static_cast<int>(frame) * kFrame);
        p.setClipRect(0, 0, kFrame, kFrame);
        DrawPrinter(p, QColor::fromRgba(kFrameColours[frame]));
        p.restore();
    }
    return strip;
}
