#include "Background.h"

#include "Blur.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 320;
constexpr int kSoftness = 6;

const QColor kGreen(0xD8, 0xF2, 0xD4);
const QColor kCyan(0xCC, 0xEE, 0xF4);

// A band between two gentle curves across the whole picture.
QPainterPath Wave(qreal y0, qreal lift, qreal thickness) {
    QPainterPath path;
    path.moveTo(-20, y0);
    path.cubicTo(kWidth * 0.3, y0 - lift, kWidth * 0.6, y0 + lift, kWidth + 20, y0 - lift * 0.4);
    path.lineTo(kWidth + 20, y0 - lift * 0.4 + thickness);
    path.cubicTo(kWidth * 0.6, y0 + lift + thickness * 1.4, kWidth * 0.3, y0 - lift + thickness * 0.6, -20,
                 y0 + thickness);
    path.closeSubpath();
    return path;
}

} // namespace

QImage DrawBackground() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    QLinearGradient base(0, 0, kWidth, kHeight);
    base.setColorAt(0.0, kGreen);
    base.setColorAt(1.0, kCyan);
    p.fillRect(image.rect(), base);

    // Two broad glows, a lighter one top left and a cooler one bottom right.
    QRadialGradient glow(QPointF(kWidth * 0.2, kHeight * 0.15), kWidth * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 120));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);
    QRadialGradient cool(QPointF(kWidth * 0.9, kHeight * 0.95), kWidth * 0.5);
    cool.setColorAt(0.0, QColor(0x9E, 0xDD, 0xE6, 90));
    cool.setColorAt(1.0, QColor(0x9E, 0xDD, 0xE6, 0));
    p.fillRect(image.rect(), cool);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(Wave(kHeight * 0.55, 40, 36));
    p.setBrush(QColor(0xB8, 0xE6, 0xC4, 60));
    p.drawPath(Wave(kHeight * 0.68, -30, 26));
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawPath(Wave(kHeight * 0.30, 26, 14));
    p.setBrush(QColor(0xA8, 0xE0, 0xEA, 45));
    p.drawPath(Wave(kHeight * 0.82, 22, 40));
    p.end();

    SoftBlur(image, kSoftness);
    return image;
}
