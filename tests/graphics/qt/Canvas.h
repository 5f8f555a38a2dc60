#pragma once

#include "graphics/qt/QtGraphics.h"

#include <QImage>
#include <QPainter>

inline constexpr QRgb WHITE = 0xFFFFFFFF;
inline constexpr QRgb BLACK = 0xFF000000;

// A white picture painted by `draw` through the QPainter surface at the picture's own resolution.
template <class Draw>
QImage Paint(int width, int height, Draw draw) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(WHITE);
    QPainter painter(&image);
    {
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        draw(graphics);
    }
    painter.end();
    return image;
}

inline bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == WHITE;
}

inline bool IsBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == BLACK;
}

// Pixels that are neither the background nor fully the ink colour.
inline int PartialPixels(const QImage& image, QRgb ink) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += (p != WHITE && p != ink) ? 1 : 0;
        }
    }
    return count;
}

// The smallest rectangle holding every pixel that is not white; empty when there is none.
inline QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != WHITE)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
