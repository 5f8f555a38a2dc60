#pragma once

#include "SkinBackgroundKey.h"
#include "SkinBackgroundLayer.h"
#include "graphics/Argb.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/LoadedImage.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGeometry.h"
#include "skin/EdgeSide.h"
#include "skin/PointerTracker.h"
#include "skin/ResizeMode.h"
#include "skin/ResizeZones.h"
#include "skin/SkinButton.h"
#include "skin/SkinPainter.h"

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QEvent;
class QMouseEvent;
class QPainter;
class QPaintEvent;
class QResizeEvent;
class QTimerEvent;
class QWidget;

// A borderless top-level window that draws everything itself: background colour and picture, edge lines,
// title, caption buttons (minimise, maximise/restore, close) and a size grip, then the derived window's
// content (DrawContent). It moves when its body is dragged, resizes from its edges and corners down to
// (never reaching) a minimum size, and maximises to the work area of its screen.
//
// The derived window sets its look in its constructor (background, title, edge lines, button images,
// minimum size) and overrides DrawContent and OnCloseButton. Its own mouse handlers call this class's
// handlers for whatever they do not take.
template <class Base>
class CPNGWindow : public Base {
public:
    // Qt numbers its timers itself; the resize timer's ticks reach OnTimer under this id.
    static constexpr int RESIZE_TIMER_ID = 12345;
    static constexpr int RESIZE_TIMER_INTERVAL_MS = 50;
    static constexpr int DEFAULT_MIN_WIDTH = 300;
    static constexpr int DEFAULT_MIN_HEIGHT = 200;
    static constexpr ARGB DEFAULT_BACKGROUND_COLOR = 0xFF000000;
    static constexpr ARGB DEFAULT_TITLE_COLOR = 0xFF6E6E6E;
    static constexpr ARGB DEFAULT_BORDER_COLOR = 0xFF000000;
    static constexpr float TITLE_FONT_SIZE = 11;

    explicit CPNGWindow(QWidget* parent = nullptr);
    ~CPNGWindow() override;
    CPNGWindow(const CPNGWindow&) = delete;
    CPNGWindow& operator=(const CPNGWindow&) = delete;

    // Look, normally set once by the derived window's constructor; each setter repaints the window.
    void SetBackgroundColor(ARGB color);
    void SetFillBackground(bool fill);
    // The picture stretched over the whole window; an empty image removes it.
    void SetBackgroundImage(LoadedImage image);
    void SetTitle(std::u16string_view title);
    void SetTitleColor(ARGB color);
    void SetEdgeLine(EdgeSide side, ARGB color, std::uint32_t width);
    // The same colour and width on all four sides; width 0 draws no lines.
    void SetEdgeLines(ARGB color, std::uint32_t width);

    // A resize drag never makes the window this wide or high, or less.
    void SetMinSize(int width, int height);

    // The images go to the button's indexes 0, 1 (and 2, 3) in the order given. Copies are kept, the
    // caller keeps its own; a null image is skipped. A button without images shows the first it gets.
    void SetMinimizeImages(const Bitmap* normal, const Bitmap* hovered);
    void SetMaximizeImages(const Bitmap* maximize, const Bitmap* maximizeHovered, const Bitmap* restore,
                           const Bitmap* restoreHovered);
    void SetCloseImages(const Bitmap* normal, const Bitmap* hovered);
    void SetGripImages(const Bitmap* normal, const Bitmap* hovered);

    // Fills the work area of the screen nearest the window, remembering the rectangle to restore.
    void Maximize();
    // Back to the rectangle the window had before Maximize.
    void Restore();
    [[nodiscard]] bool IsMaximized() const { return m_bMaximized; }
    // Maximises or restores as the maximise button does, switching the button's look along.
    void ToggleMaximize();

    // Button rectangles as last laid out by a paint (empty before the first).
    [[nodiscard]] const SkinButton& MinimizeButton() const { return m_btnMinimize; }
    [[nodiscard]] const SkinButton& MaximizeButton() const { return m_btnMaximize; }
    [[nodiscard]] const SkinButton& CloseButton() const { return m_btnClose; }
    [[nodiscard]] const SkinButton& GripButton() const { return m_btnGrip; }

    // The rectangle handed to DrawContent.
    [[nodiscard]] IntRect ContentRect() const;
    // The whole window on `graphics` in window coordinates: the skin, then DrawContent. Lays out the
    // caption buttons for the hit tests. The paint event paints the same steps, keeping the background
    // layer between paints.
    void PaintWindow(Graphics& graphics);

    // Flips the button between its normal and hovered look for a pointer at (x, y), shows `cursor` while
    // the pointer is over it and repaints only the button's rectangle of `window` when the look changed.
    bool UpdateButtonHover(SkinButton& button, QWidget& window, int x, int y, const QCursor& cursor);

protected:
    // The derived window's content, on top of the skin; `content` is the content rectangle.
    virtual void DrawContent(Graphics& graphics, const IntRect& content);
    // The close button was clicked.
    virtual void OnCloseButton();

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // A tick of this window's timer `timerId`; the resize timer's polls the pointer and its button.
    void OnTimer(int timerId);
    // One tick of the resize timer with the polled button state and pointer position (screen).
    void OnResizeTimer(bool leftButtonDown, const QPoint& pointer);
    // Shows `cursor` over this window for the rest of the current mouse event.
    void SetPointer(const QCursor& cursor);

    [[nodiscard]] const FontFactory& SkinFonts() const { return m_skinFonts; }

    QWidget* m_hRoot; // the window that is moved, resized, minimised and maximised
    QCursor m_hCursorHand{Qt::PointingHandCursor};
    QCursor m_hCursorSizeNS{Qt::SizeVerCursor};
    QCursor m_hCursorSizeWE{Qt::SizeHorCursor};
    QCursor m_hCursorSizeNESW{Qt::SizeBDiagCursor};
    QCursor m_hCursorSizeNWSE{Qt::SizeFDiagCursor};
    bool m_bMaximized = false;
    int m_resizeOffsetX = 0; // pointer-to-edge offsets of the running resize drag
    int m_resizeOffsetY = 0;
    int m_nResizeMode = RESIZE_NONE;
    int m_nTimer = 0; // Qt's id of the running resize timer; 0 when none runs
    int m_nMinWidth = DEFAULT_MIN_WIDTH;
    int m_nMinHeight = DEFAULT_MIN_HEIGHT;
    ARGB m_bgColor = DEFAULT_BACKGROUND_COLOR;
    bool m_bFillBackground = false;
    LoadedImage m_bgImage;
    std::unique_ptr<Font> m_titleFont;
    std::u16string m_title;
    ARGB m_titleColor = DEFAULT_TITLE_COLOR;
    SkinButton m_btnMinimize;
    SkinButton m_btnMaximize;
    SkinButton m_btnClose;
    SkinButton m_btnGrip;
    std::array<ARGB, EDGE_COUNT> m_borderColor{DEFAULT_BORDER_COLOR, DEFAULT_BORDER_COLOR,
                                               DEFAULT_BORDER_COLOR, DEFAULT_BORDER_COLOR};
    std::array<std::uint32_t, EDGE_COUNT> m_borderWidth{};
    QRect m_rcRestore; // the root's screen rectangle before maximising

private:
    [[nodiscard]] bool IsOnCaptionButton(int x, int y) const;
    // m_nResizeMode as what it means: the one place the number becomes the mode.
    [[nodiscard]] ResizeMode RunningResize() const { return static_cast<ResizeMode>(m_nResizeMode); }
    void StartResize(ResizeMode mode, int offsetX, int offsetY);
    void StopResize();
    void StartMove(const QPoint& globalPointer);
    [[nodiscard]] const QCursor& CursorOf(SkinCursor cursor) const;

    QtFontFactory m_skinFonts;
    [[nodiscard]] SkinLook Look() const;
    // Everything a paint puts over the background: edge lines, title, buttons, grip, content.
    void PaintFrameAndContent(Graphics& graphics);
    // The background colour and the smoothly stretched picture.
    void DrawBackground(QPainter& painter, const SkinBackgroundKey& key) const;

    // The background, kept between whole paints of the same look.
    SkinBackgroundLayer m_background;
    // A press in the body until it becomes a move, and a move this window runs itself.
    PointerTracker m_pointer;
    // Whether the current mouse event chose a pointer shape; without one the window shows the arrow.
    bool m_pointerSet = false;
};

extern template class CPNGWindow<QDialog>;
