#include "SkinResizeDriver.h"

#include "graphics/qt/QtGeometry.h"
#include "skin/PointerTracker.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

Qt::Edges EdgesOf(ResizeMode mode) {
    switch (mode) {
    case RESIZE_TOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case RESIZE_TOP:
        return Qt::TopEdge;
    case RESIZE_TOPRIGHT:
        return Qt::TopEdge | Qt::RightEdge;
    case RESIZE_RIGHT:
        return Qt::RightEdge;
    case RESIZE_BOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    case RESIZE_BOTTOM:
        return Qt::BottomEdge;
    case RESIZE_BOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case RESIZE_LEFT:
        return Qt::LeftEdge;
    default:
        return {};
    }
}

} // namespace

bool PointerCanBePolled() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SkinResizeDriver::SetMinSize(int width, int height) {
    m_nMinWidth = width;
    m_nMinHeight = height;
}

void SkinResizeDriver::StartResize(QWidget& root, ResizeMode mode, int offsetX, int offsetY) {
    if (!PointerCanBePolled()) {
        if (QWindow* handle = root.windowHandle())
            handle->startSystemResize(EdgesOf(mode));
        return;
    }
    m_nResizeMode = mode;
    m_resizeOffsetX = offsetX;
    m_resizeOffsetY = offsetY;
    if (m_nTimer != 0)
        m_window.killTimer(m_nTimer);
    m_nTimer = m_window.startTimer(RESIZE_TIMER_INTERVAL_MS);
}

void SkinResizeDriver::StopResize() {
    if (m_nTimer != 0)
        m_window.killTimer(m_nTimer);
    m_nTimer = 0;
    m_nResizeMode = RESIZE_NONE;
    m_window.setFocus(Qt::OtherFocusReason);
}

void SkinResizeDriver::StepResize(QWidget& root, bool leftButtonDown, const QPoint& pointer) {
    const ResizeStart drag{static_cast<ResizeMode>(m_nResizeMode), m_resizeOffsetX, m_resizeOffsetY};
    const ResizeTick tick = TickResize(leftButtonDown, drag, ToIntPoint(pointer), ToIntRect(root.geometry()),
                                       m_nMinWidth, m_nMinHeight);
    if (tick.stop) {
        StopResize();
        return;
    }
    if (tick.geometry)
        root.setGeometry(ToQRect(*tick.geometry));
}

std::optional<SkinCursor> SkinResizeDriver::ResizeCursor() const {
    return CursorOfMode(static_cast<ResizeMode>(m_nResizeMode));
}
