#pragma once

#include "SkinBackgroundLayer.h"
#include "SkinMoveDrag.h"
#include "SkinResizeDriver.h"
#include "graphics/Graphics.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGeometry.h"
#include "skin/PointerTracker.h"
#include "skin/SkinCaption.h"
#include "skin/SkinWindowLook.h"

#include <QCursor>
#include <QDialog>
#include <cstdint>
#include <string_view>
#include <utility>

class QEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QTimerEvent;

// A borderless top-level window that draws everything itself: background colour and picture, edge lines,
// title, caption buttons (minimise, maximise/restore, close) and a size grip, then the derived window's
// content (DrawContent). It moves when its body is dragged, resizes from its edges and corners down to
// (never reaching) a minimum size, and maximises to the work area of its screen.
//
// The derived window sets its look in its constructor (background, title, edge lines, button images,
// minimum size) and overrides DrawContent and OnCloseButton. Its own mouse handlers call this class's
// handlers for whatever they do not take. This template only ties Qt's events to the plain parts it holds
// as members: the look (SkinWindowLook), the caption buttons (SkinCaption) and the resize drag
// (SkinResizeDriver); FollowMoveDrag moves it and PaintSkinnedWindow paints it. The derived window reaches
// them only through the operations below.
template <class Base>
class CPNGWindow : public Base {
public:
    // Qt numbers its timers itself; the resize timer's ticks reach OnTimer under this id.
    static constexpr int RESIZE_TIMER_ID = 12345;
    static constexpr float TITLE_FONT_SIZE = 11;

    explicit CPNGWindow(QWidget* parent = nullptr);
    ~CPNGWindow() override;
    CPNGWindow(const CPNGWindow&) = delete;
    CPNGWindow& operator=(const CPNGWindow&) = delete;

    // The look; each change repaints.
    void SetBackgroundColor(ARGB color) { m_look.SetBackgroundColor(color); }
    void SetFillBackground(bool fill) { m_look.SetFillBackground(fill); }
    void SetBackgroundImage(LoadedImage image) { m_look.SetBackgroundImage(std::move(image)); }
    // Also the name the task bar shows.
    void SetTitle(std::u16string_view title) { m_look.SetTitle(title); }
    void SetTitleColor(ARGB color) { m_look.SetTitleColor(color); }
    void SetEdgeLine(EdgeSide side, ARGB color, std::uint32_t width) {
        m_look.SetEdgeLine(side, color, width);
    }
    void SetEdgeLines(ARGB color, std::uint32_t width) { m_look.SetEdgeLines(color, width); }

    // The caption buttons' images, as SkinCaption takes them.
    void SetMinimizeImages(const Bitmap* normal, const Bitmap* hovered) {
        m_caption.SetMinimizeImages(normal, hovered);
    }
    void SetMaximizeImages(const Bitmap* maximize, const Bitmap* maximizeHovered, const Bitmap* restore,
                           const Bitmap* restoreHovered) {
        m_caption.SetMaximizeImages(maximize, maximizeHovered, restore, restoreHovered);
    }
    void SetCloseImages(const Bitmap* normal, const Bitmap* hovered) {
        m_caption.SetCloseImages(normal, hovered);
    }
    void SetGripImages(const Bitmap* normal, const Bitmap* hovered) {
        m_caption.SetGripImages(normal, hovered);
    }
    // The buttons as last laid out by a paint (empty rectangles before the first).
    [[nodiscard]] const SkinButton& MinimizeButton() const {
        return m_caption.Button(CaptionButton::Minimize);
    }
    [[nodiscard]] const SkinButton& MaximizeButton() const {
        return m_caption.Button(CaptionButton::Maximize);
    }
    [[nodiscard]] const SkinButton& CloseButton() const { return m_caption.Button(CaptionButton::Close); }
    [[nodiscard]] const SkinButton& GripButton() const { return m_caption.Button(CaptionButton::Grip); }

    // A resize drag never makes the window this wide or high, or less.
    void SetMinSize(int width, int height) { m_resize.SetMinSize(width, height); }

    // Fills the work area of the screen nearest the window, remembering the rectangle to restore.
    void Maximize();
    // Back to the rectangle the window had before Maximize.
    void Restore();
    [[nodiscard]] bool IsMaximized() const { return m_bMaximized; }
    // Maximises or restores as the maximise button does, switching the button's look along.
    void ToggleMaximize();
    // Minimises the window that holds this one, as the minimise button does.
    void Minimize() { m_hRoot->showMinimized(); }

    // The rectangle handed to DrawContent.
    [[nodiscard]] IntRect ContentRect() const;
    // The whole window on `graphics` in window coordinates: the skin, then DrawContent. Lays out the
    // caption buttons for the hit tests. The paint event paints the same steps, keeping the background
    // layer between paints.
    void PaintWindow(Graphics& graphics);

protected:
    // The derived window's content, on top of the skin; `content` is the content rectangle.
    virtual void DrawContent(Graphics& /*graphics*/, const IntRect& /*content*/) {}
    // The close button was clicked.
    virtual void OnCloseButton() {}

    bool event(QEvent* e) override {
        return (m_hRoot != nullptr && FollowMoveDrag(m_pointer, *m_hRoot, *e)) || Base::event(e);
    }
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
    // Shows the pointer shape over this window for the rest of the current mouse event.
    void SetPointer(const QCursor& cursor);
    void SetPointer(SkinCursor cursor) { SetPointer(CursorOf(cursor)); }
    // Brings every caption button and the grip back to its normal look unless (x, y) is over it: for a
    // pointer the derived window's content took, which may have come straight from a button.
    void UnhoverCaptionButtons(int x, int y);
    // The resize drag, for what it tells of itself.
    [[nodiscard]] const SkinResizeDriver& ResizeDriver() const { return m_resize; }

    [[nodiscard]] const FontFactory& SkinFonts() const { return m_skinFonts; }

private:
    [[nodiscard]] const QCursor& CursorOf(SkinCursor cursor) const;
    // Flips the button between its normal and hovered look for a pointer at (x, y), shows `cursor` while
    // the pointer is over it and repaints only the button's rectangle when the look changed.
    bool UpdateButtonHover(CaptionButton button, int x, int y, const QCursor& cursor);
    // Everything a paint puts over the background: edge lines, title, buttons, grip, content.
    void PaintFrameAndContent(Graphics& graphics);
    void OnLookChanged(SkinWindowLook::LookChange change);

    QWidget* m_hRoot; // the window that is moved, resized, minimised and maximised
    QCursor m_hCursorHand{Qt::PointingHandCursor};
    QCursor m_hCursorSizeNS{Qt::SizeVerCursor};
    QCursor m_hCursorSizeWE{Qt::SizeHorCursor};
    QCursor m_hCursorSizeNESW{Qt::SizeBDiagCursor};
    QCursor m_hCursorSizeNWSE{Qt::SizeFDiagCursor};
    bool m_bMaximized = false;
    QRect m_rcRestore; // the root's screen rectangle before maximising
    SkinWindowLook m_look{[this](SkinWindowLook::LookChange change) { OnLookChanged(change); }};
    SkinCaption m_caption{[this] { this->update(); }};
    SkinResizeDriver m_resize;

    QtFontFactory m_skinFonts;
    // The background, kept between whole paints of the same look.
    SkinBackgroundLayer m_background;
    // A press in the body until it becomes a move, and a move this window runs itself.
    PointerTracker m_pointer;
    // Whether the current mouse event chose a pointer shape; without one the window shows the arrow.
    bool m_pointerSet = false;
};

extern template class CPNGWindow<QDialog>;
