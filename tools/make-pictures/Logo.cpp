#include "Logo.h"

#include "Canvas.h"
#include "Palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 18;
constexpr auto kLettering = "Tarvelo";
constexpr auto kFontFamily = "Liberation Sans";
constexpr qreal kFontPixels = 16.0;
constexpr qreal kRimWidth = 1.5;
constexpr int kRimAlpha = 140;

constexpr int kMarkSize = 16;
constexpr int kMarkTop = 1;
constexpr qreal kMarkRadius = 3.0;
constexpr int kMarkGap = 4;

// A blue tile with a white header line and a 3 x 2 grid of day dots: the calendar sheet of the app icon,
// small.
void DrawMark(QPainter& p, int left) {
    const QColor blue = QColor::fromRgba(palette::kLogoBlue);
    const QColor white = QColor::fromRgba(palette::kWhite);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(left, kMarkTop, kMarkSize, kMarkSize), kMarkRadius, kMarkRadius);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(left + 3, kMarkTop + 4, 10, 1, white);
    constexpr int kDot = 2;
    constexpr int kStep = 4;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            p.fillRect(left + 3 + column * kStep, kMarkTop + 7 + row * kStep, kDot, kDot, white);
        }
    }
}

} // namespace

QImage DrawLogo() {
    QImage logo = MakeCanvas(kWidth, kHeight);
    QPainter p(&logo);

    QFont font(kFontFamily);
    font.setPixelSize(static_cast<int>(kFontPixels));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const qreal textWidth = metrics.horizontalAdvance(QString::fromLatin1(kLettering));

    // The mark and the lettering together stand flush right, where the logo meets the window's edge.
    const qreal textLeft = kWidth - 2.0 - textWidth;
    const int markLeft = static_cast<int>(textLeft) - kMarkGap - kMarkSize;
    DrawMark(p, markLeft);

    // Letters without descenders: centre the cap height in the picture.
    const qreal baseline = (kHeight + metrics.capHeight()) / 2.0;
    QPainterPath text;
    text.addText(QPointF(textLeft, baseline), font, QString::fromLatin1(kLettering));

    // A white copy a pixel lower sets the blue letters into the grey tool band like a pressed print, and a
    // thin white rim keeps them apart from the background wherever they stand.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(palette::kWhite));
    p.drawPath(text.translated(0, 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, kRimAlpha), kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(palette::kLogoBlue));
    p.drawPath(text);
    return logo;
}
