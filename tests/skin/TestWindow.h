#pragma once

#include "graphics/SolidBrush.h"
#include "graphics/qt/QtBitmap.h"
#include "skin/qt/PNGWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <vector>

inline constexpr ARGB SKIN_FILL = 0xFFFEFE00;
inline constexpr ARGB SKIN_EDGE = 0xFFAAAAAA;
inline constexpr ARGB SKIN_CONTENT = 0xFF123456;
inline constexpr QRgb GLYPH_NORMAL = 0xFF808080;
inline constexpr QRgb GLYPH_HOVERED = 0xFF000000;
inline constexpr QRgb GLYPH_RESTORE = 0xFF0000FF;

inline QtBitmap Glyph(QRgb colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return QtBitmap(image);
}

// A skinned window set up as the main window sets itself up, with 16 x 16 one-colour glyphs, that records
// its paints, its content calls and its close clicks.
class TestWindow : public CPNGWindow<QDialog> {
public:
    TestWindow() {
        SetFillBackground(true);
        SetBackgroundColor(SKIN_FILL);
        SetEdgeLines(SKIN_EDGE, 1);
        SetTitle(u"Skin");
        const QtBitmap normal = Glyph(GLYPH_NORMAL);
        const QtBitmap hovered = Glyph(GLYPH_HOVERED);
        const QtBitmap restore = Glyph(GLYPH_RESTORE);
        SetMinimizeImages(&normal, &hovered);
        SetMaximizeImages(&normal, &hovered, &restore, &hovered);
        SetCloseImages(&normal, &hovered);
        SetGripImages(&normal, &hovered);
        setGeometry(50, 60, 600, 400);
    }

    using CPNGWindow::OnResizeTimer;
    using CPNGWindow::OnTimer;
    [[nodiscard]] int ResizeMode() const { return ResizeDriver().Mode(); }
    [[nodiscard]] bool ResizeTimerRuns() const { return ResizeDriver().TimerRuns(); }

    int closeClicks = 0;
    int releases = 0; // left-button releases that reached the window's handler
    std::vector<QRegion> painted;
    std::vector<IntRect> contents;

protected:
    void OnCloseButton() override { ++closeClicks; }
    void DrawContent(Graphics& graphics, const IntRect& content) override {
        contents.push_back(content);
        graphics.FillRectangleI(SolidBrush{SKIN_CONTENT}, content.left + 100, content.top + 100, 20, 20);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        ++releases;
        CPNGWindow::mouseReleaseEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        painted.push_back(event->region());
        CPNGWindow::paintEvent(event);
    }
};

// Delivers a mouse event at a point of the window as the platform would.
inline void SendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

inline void Move(QWidget& window, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    SendMouse(window, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

inline void Press(QWidget& window, QPoint at) {
    SendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

inline void Release(QWidget& window, QPoint at) {
    SendMouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

inline void Click(QWidget& window, QPoint at) {
    Press(window, at);
    Release(window, at);
}

inline void DoubleClick(QWidget& window, QPoint at) {
    Click(window, at);
    SendMouse(window, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Release(window, at);
}

// Runs the pending paints.
inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

inline QPoint Centre(const SkinButton& button) {
    return ToQRect(ButtonRect(button)).center();
}
