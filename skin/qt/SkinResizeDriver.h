#pragma once

#include "skin/ResizeMode.h"
#include "skin/ResizeZones.h"

#include <QPoint>
#include <optional>

class QWidget;

// Where the pointer cannot be read outside the window's own events (Wayland), moving and resizing are left
// to the compositor.
[[nodiscard]] bool PointerCanBePolled();

// The resize drag of a skinned window: a timer on the window polls the pointer and moves and sizes the root
// window through TickResize until the left button is up.
class SkinResizeDriver {
public:
    static constexpr int DEFAULT_MIN_WIDTH = 300;
    static constexpr int DEFAULT_MIN_HEIGHT = 200;
    static constexpr int RESIZE_TIMER_INTERVAL_MS = 50;

    // `window` runs the timer and takes the focus when the drag ends.
    explicit SkinResizeDriver(QWidget& window) : m_window(window) {}
    SkinResizeDriver(const SkinResizeDriver&) = delete;
    SkinResizeDriver& operator=(const SkinResizeDriver&) = delete;

    // A resize drag never makes the window this wide or high, or less.
    void SetMinSize(int width, int height);

    // Starts the drag of `root`, or hands it to the compositor where the pointer cannot be polled.
    void StartResize(QWidget& root, ResizeMode mode, int offsetX, int offsetY);
    // Stops the timer and gives the window the keyboard focus.
    void StopResize();
    [[nodiscard]] bool ResizeRunning() const { return m_nResizeMode != RESIZE_NONE; }
    // The running drag's ResizeMode; RESIZE_NONE when none runs.
    [[nodiscard]] int Mode() const { return m_nResizeMode; }
    [[nodiscard]] bool TimerRuns() const { return m_nTimer != 0; }
    [[nodiscard]] bool IsResizeTimer(int qtTimerId) const { return m_nTimer != 0 && qtTimerId == m_nTimer; }
    // One tick with the polled button and pointer (screen): stops, or applies the drag's new geometry.
    void StepResize(QWidget& root, bool leftButtonDown, const QPoint& pointer);
    // The pointer shape of the running drag.
    [[nodiscard]] std::optional<SkinCursor> ResizeCursor() const;

private:
    QWidget& m_window;
    int m_resizeOffsetX = 0; // pointer-to-edge offsets of the running resize drag
    int m_resizeOffsetY = 0;
    int m_nResizeMode = RESIZE_NONE;
    int m_nTimer = 0; // Qt's id of the running resize timer; 0 when none runs
    int m_nMinWidth = DEFAULT_MIN_WIDTH;
    int m_nMinHeight = DEFAULT_MIN_HEIGHT;
};
