#include "SkinWindowPaint.h"

#include "graphics/qt/QtGraphics.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QtMath>

void PaintSkinnedWindow(QWidget& window, const QWidget& root, const QPaintEvent& event, const SkinLook& look,
                        SkinBackgroundLayer& layer, const std::function<void(Graphics&)>& frame) {
    const QSize size = root.size();
    if (size.isEmpty())
        return;
    // Composed at the screen's pixel density, so the window is sharp on HiDPI screens.
    const qreal ratio = window.devicePixelRatioF();
    const Bitmap* picture = look.backgroundImage;
    const SkinBackgroundKey key{
        .pixels = QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)),
        .ratio = ratio,
        .erase = window.palette().color(QPalette::Window).rgb(),
        .fill = look.fillBackground,
        .color = look.backgroundColor,
        .picture = picture,
        .pictureSize = picture != nullptr
                           ? QSize(static_cast<int>(picture->Width()), static_cast<int>(picture->Height()))
                           : QSize(),
    };
    const double unitsPerInch = ScreenUnitsPerInch(window);
    // Qt's backing store is the off-screen picture: composed at the device pixel ratio, and only the
    // requested area reaches the screen. Painting into it directly spares a second window-sized picture
    // and a copy on every paint.
    QPainter screen(&window);
    screen.translate(-QPointF(window.mapTo(&root, QPoint(0, 0))));
    const bool wholeWindow = event.region() == QRegion(window.rect());
    layer.Paint(screen, key, wholeWindow, [&](QPainter& painter) {
        // What the platform's erase would show where the skin paints no background of its own.
        if (!key.fill)
            painter.fillRect(QRect(QPoint(0, 0), size), QColor(key.erase));
        // No text is drawn here, so the resolution only completes the surface.
        QtGraphics graphics(painter, unitsPerInch);
        PaintSkinBackground(graphics, look, size.width(), size.height());
    });
    QtGraphics graphics(screen, unitsPerInch);
    frame(graphics);
}
