#include "Background.h"

#include "Blur.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <random>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 320;
constexpr int kSoftness = 3;

const QColor kGreen(0xCF, 0xEF, 0xCB);
const QColor kCyan(0xC0, 0xEA, 0xF0);
// A trace of noise breaks up the banding that smooth gradients show once stretched and compressed.
constexpr int kGrain = 2;
constexpr unsigned kGrainSeed = 130;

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

void AddGrain(QImage& image) {
    std::minstd_rand random(kGrainSeed);
    std::uniform_int_distribution<int> grain(-kGrain, kGrain);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int delta = grain(random);
            const QRgb px = line[x];
            line[x] = qRgb(std::clamp(qRed(px) + delta, 0, 255), std::clamp(qGreen(px) + delta, 0, 255),
                           std::clamp(qBlue(px) + delta, 0, 255));
        }
    }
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
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(Wave(kHeight * 0.55, 70, 34));
    p.setBrush(QColor(0xA6, 0xDE, 0xB4, 90));
    p.drawPath(Wave(kHeight * 0.68, -55, 24));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(Wave(kHeight * 0.32, 45, 12));
    p.setBrush(QColor(0x96, 0xD8, 0xE4, 80));
    p.drawPath(Wave(kHeight * 0.86, 40, 40));
    // Thin bright lines along the waves' edges give the picture its depth.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawPath(Wave(kHeight * 0.52, 66, 0));
    p.drawPath(Wave(kHeight * 0.75, -52, 0));
    p.end();

    SoftBlur(image, kSoftness);
    AddGrain(image);
    return image;
}
