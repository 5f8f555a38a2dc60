#include "CaptionGlyphs.h"

#include "Canvas.h"
#include "Palette.h"
#include "PictureResources.h"

#include <QPainter>
#include <array>

namespace {

constexpr int kFrame = tarvelo::kCaptionGlyphSize;
constexpr int kColumns = 5;
constexpr int kRows = 2;
// The glyphs share one 10 x 10 box so they carry the same weight side by side.
constexpr int kBoxFirst = 3;
constexpr int kBoxLast = 12;
constexpr int kBarThickness = 2;

void DrawMinimise(QPainter& p, const QColor& c) {
    p.fillRect(QRect(QPoint(kBoxFirst, kBoxLast - kBarThickness + 1), QPoint(kBoxLast, kBoxLast)), c);
}

// A window outline with a heavier title bar, pixel-exact so it stays sharp at 16 px.
void DrawWindowOutline(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), kBarThickness), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
}

void DrawMaximise(QPainter& p, const QColor& c) {
    DrawWindowOutline(p, QRect(QPoint(kBoxFirst, kBoxFirst), QPoint(kBoxLast, kBoxLast)), c);
}

void DrawRestore(QPainter& p, const QColor& c) {
    constexpr int kOffset = 2;
    const QRect back(QPoint(kBoxFirst + kOffset, kBoxFirst), QPoint(kBoxLast, kBoxLast - kOffset));
    const QRect front(QPoint(kBoxFirst, kBoxFirst + kOffset), QPoint(kBoxLast - kOffset, kBoxLast));
    DrawWindowOutline(p, back, c);
    // The front window hides what lies behind it.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(front, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawWindowOutline(p, front, c);
}

void DrawClose(QPainter& p, const QColor& c) {
    // Corner to corner of the box, so the strokes run through pixel centres and each step covers a whole
    // pixel.
    constexpr qreal kStroke = 1.5;
    constexpr qreal kFrom = kBoxFirst;
    constexpr qreal kTo = kBoxLast + 1;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(c, kStroke, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(kFrom, kFrom), QPointF(kTo, kTo));
    p.drawLine(QPointF(kFrom, kTo), QPointF(kTo, kFrom));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Six dots in a triangle hugging the bottom-right corner, where the window's corner is dragged.
void DrawGrip(QPainter& p, const QColor& c) {
    constexpr int kDot = 2;
    constexpr int kStep = 4;
    constexpr int kLast = 13;
    constexpr int kDiagonals = 3;
    for (int row = 0; row < kDiagonals; ++row) {
        for (int column = 0; row + column < kDiagonals; ++column) {
            p.fillRect(kLast - column * kStep, kLast - row * kStep, kDot, kDot, c);
        }
    }
}

using GlyphPainter = void (*)(QPainter&, const QColor&);
constexpr std::array<GlyphPainter, kColumns> kGlyphs{DrawMinimise, DrawMaximise, DrawRestore, DrawClose,
                                                     DrawGrip};
constexpr std::array<QRgb, kRows> kRowColours{palette::kGlyphGrey, palette::kGlyphBlack};

} // namespace

QImage DrawCaptionGlyphs() {
    QImage strip = MakeCanvas(kFrame * kColumns, kFrame * kRows);
    QPainter p(&strip);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            p.save();
            p.translate(column * kFrame, row * kFrame);
            p.setClipRect(0, 0, kFrame, kFrame);
            kGlyphs[column](p, QColor::fromRgba(kRowColours[row]));
            p.restore();
        }
    }
    return strip;
}
