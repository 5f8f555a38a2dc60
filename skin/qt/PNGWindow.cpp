#include "PNGWindow.h"

#include "NearestScreen.h"
#include "graphics/MakeFont.h"
#include "graphics/qt/QtGraphics.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>
#include <QtMath>
#include <cstring>
#include <vector>

namespace {

// Text colour of static controls placed on the skin.
const QColor STATIC_TEXT_COLOR(60, 60, 60);
// Insets of the content rectangle within this window.
constexpr int CONTENT_INSET = 2;
// A point no button contains: where the pointer is once it has left the window.
constexpr QPoint OUTSIDE_WINDOW(-1, -1);
// Index of the restore look of the maximise button.
constexpr int MAXIMIZE_LOOK = 0;
constexpr int RESTORE_LOOK = 2;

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

// Where the pointer cannot be read outside the window's own events (Wayland), resizing is left to the
// compositor.
bool PointerCanBePolled() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

template <class Base>
CPNGWindow<Base>::CPNGWindow(QWidget* parent) : Base(parent), m_hRoot(nullptr) {
    // A window of its own (shown in the task bar) without the system's caption and frame.
    this->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_hRoot = this->window();
    this->setMouseTracking(true);
    // Every paint covers its whole area from the composed picture: nothing to erase first.
    this->setAttribute(Qt::WA_OpaquePaintEvent);
    this->setAttribute(Qt::WA_NoSystemBackground);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, STATIC_TEXT_COLOR);
    this->setPalette(palette);
    m_titleFont = MakeFont(m_skinFonts, "Arial", TITLE_FONT_SIZE);
}

template <class Base>
CPNGWindow<Base>::~CPNGWindow() = default;

template <class Base>
void CPNGWindow<Base>::SetBackgroundColor(ARGB color) {
    m_bgColor = color;
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetFillBackground(bool fill) {
    m_bFillBackground = fill;
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetBackgroundImage(LoadedImage image) {
    m_bgImage = std::move(image);
    m_background.Drop();
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetTitle(std::u16string_view title) {
    m_title = title;
    // The task bar shows the same name.
    this->setWindowTitle(QString::fromStdU16String(m_title));
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetTitleColor(ARGB color) {
    m_titleColor = color;
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetEdgeLine(EdgeSide side, ARGB color, std::uint32_t width) {
    m_borderColor[side] = color;
    m_borderWidth[side] = width;
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetEdgeLines(ARGB color, std::uint32_t width) {
    for (const EdgeSide side : {EDGE_LEFT, EDGE_RIGHT, EDGE_TOP, EDGE_BOTTOM})
        SetEdgeLine(side, color, width);
}

template <class Base>
void CPNGWindow<Base>::SetMinSize(int width, int height) {
    m_nMinWidth = width;
    m_nMinHeight = height;
}

template <class Base>
void CPNGWindow<Base>::SetMinimizeImages(const Bitmap* normal, const Bitmap* hovered) {
    SetButtonImage(m_btnMinimize, 0, normal);
    SetButtonImage(m_btnMinimize, 1, hovered);
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetMaximizeImages(const Bitmap* maximize, const Bitmap* maximizeHovered,
                                         const Bitmap* restore, const Bitmap* restoreHovered) {
    SetButtonImage(m_btnMaximize, 0, maximize);
    SetButtonImage(m_btnMaximize, 1, maximizeHovered);
    SetButtonImage(m_btnMaximize, 2, restore);
    SetButtonImage(m_btnMaximize, 3, restoreHovered);
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetCloseImages(const Bitmap* normal, const Bitmap* hovered) {
    SetButtonImage(m_btnClose, 0, normal);
    SetButtonImage(m_btnClose, 1, hovered);
    this->update();
}

template <class Base>
void CPNGWindow<Base>::SetGripImages(const Bitmap* normal, const Bitmap* hovered) {
    SetButtonImage(m_btnGrip, 0, normal);
    SetButtonImage(m_btnGrip, 1, hovered);
    this->update();
}

template <class Base>
void CPNGWindow<Base>::Maximize() {
    if (m_bMaximized)
        return;
    m_rcRestore = m_hRoot->geometry();
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<QRect> areas;
    areas.reserve(static_cast<std::size_t>(screens.size()));
    for (const QScreen* screen : screens)
        areas.push_back(screen->geometry());
    const int nearest = NearestScreen(areas, m_rcRestore);
    if (nearest < 0)
        return;
    m_hRoot->setGeometry(screens[nearest]->availableGeometry());
    m_bMaximized = true;
}

template <class Base>
void CPNGWindow<Base>::Restore() {
    if (!m_bMaximized)
        return;
    m_hRoot->setGeometry(m_rcRestore);
    m_bMaximized = false;
}

template <class Base>
IntRect CPNGWindow<Base>::ContentRect() const {
    const QPoint offset = this->mapTo(m_hRoot, QPoint(0, 0));
    return {offset.x() + CONTENT_INSET, offset.y() + CONTENT_INSET,
            offset.x() + this->width() + CONTENT_INSET, offset.y() + this->height() - CONTENT_INSET};
}

template <class Base>
SkinLook CPNGWindow<Base>::Look() const {
    return SkinLook{
        .fillBackground = m_bFillBackground,
        .backgroundColor = m_bgColor,
        .backgroundImage = m_bgImage.bitmap.get(),
        .maximized = m_bMaximized,
        .borderColor = m_borderColor,
        .borderWidth = m_borderWidth,
        .title = m_title,
        .titleColor = m_titleColor,
        .titleFont = m_titleFont.get(),
    };
}

template <class Base>
void CPNGWindow<Base>::PaintWindow(Graphics& graphics) {
    PaintSkinBackground(graphics, Look(), m_hRoot->width(), m_hRoot->height());
    PaintFrameAndContent(graphics);
}

template <class Base>
void CPNGWindow<Base>::PaintFrameAndContent(Graphics& graphics) {
    PaintSkinFrame(graphics, Look(), CaptionButtons{m_btnMinimize, m_btnMaximize, m_btnClose, m_btnGrip},
                   m_hRoot->width(), m_hRoot->height());
    DrawContent(graphics, ContentRect());
}

template <class Base>
bool CPNGWindow<Base>::UpdateButtonHover(SkinButton& button, QWidget& window, int x, int y,
                                         const QCursor& cursor) {
    const ButtonHover hover = HoverButton(button, x, y);
    if (hover.inside)
        SetPointer(cursor);
    if (!hover.changed)
        return false;
    window.update(ToQRect(ButtonRect(button)));
    return true;
}

template <class Base>
void CPNGWindow<Base>::DrawContent(Graphics& /*graphics*/, const IntRect& /*content*/) {}

template <class Base>
void CPNGWindow<Base>::OnCloseButton() {}

template <class Base>
bool CPNGWindow<Base>::event(QEvent* e) {
    const bool pointer = e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease;
    if (!pointer || !m_pointer.Tracking())
        return Base::event(e);
    const auto* mouse = static_cast<QMouseEvent*>(e);
    const bool leftDown = (mouse->buttons() & Qt::LeftButton) != 0;
    const IntPoint global = ToIntPoint(mouse->globalPosition().toPoint());
    const MoveStep step = m_pointer.OnPointer(leftDown, e->type() == QEvent::MouseButtonRelease, global,
                                              ToIntPoint(m_hRoot->pos()));
    switch (step.action) {
    case MoveAction::PassOn:
        break;
    case MoveAction::Swallow:
        return true;
    case MoveAction::Start:
        // Where the pointer can be polled this window moves itself: the platform's move on X11 starts
        // from the pointer's current place, losing the travel so far, and swallows the next click.
        if (!PointerCanBePolled()) {
            if (QWindow* handle = m_hRoot->windowHandle(); handle != nullptr && handle->startSystemMove())
                return true;
        }
        m_hRoot->move(step.windowPos.x, step.windowPos.y);
        m_pointer.Follow(global, ToIntPoint(m_hRoot->pos()));
        return true;
    case MoveAction::Follow:
        m_hRoot->move(step.windowPos.x, step.windowPos.y);
        return true;
    }
    return Base::event(e);
}

template <class Base>
void CPNGWindow<Base>::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        Base::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const PressStart start = StartOfPress(ToIntPoint(at), m_hRoot->width(), m_hRoot->height(),
                                          IsOnCaptionButton(at.x(), at.y()), m_bMaximized);
    switch (start.action) {
    case PressAction::None:
        return;
    case PressAction::PassOn:
        break;
    case PressAction::Move:
        StartMove(event->globalPosition().toPoint());
        SetPointer(m_hCursorHand);
        return;
    case PressAction::Resize:
        StartResize(start.resize.mode, start.resize.offsetX, start.resize.offsetY);
        return;
    }
    Base::mousePressEvent(event);
}

template <class Base>
void CPNGWindow<Base>::mouseDoubleClickEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    // The caption band reaches as far below the maximise button as the button is from the top.
    if (event->button() == Qt::LeftButton && m_btnMaximize.state != SKIN_BUTTON_ABSENT &&
        y < m_btnMaximize.top + m_btnMaximize.bottom)
        ToggleMaximize();
    // Not the base handler: QWidget's would take the second click for a new press and start a drag.
    event->accept();
}

template <class Base>
void CPNGWindow<Base>::mouseMoveEvent(QMouseEvent* event) {
    const bool leftDown = (event->buttons() & Qt::LeftButton) != 0;
    const QPoint at = event->position().toPoint();
    const int x = at.x();
    const int y = at.y();
    m_pointerSet = false;
    if (!leftDown && m_nResizeMode != RESIZE_NONE)
        StopResize();
    UpdateButtonHover(m_btnMinimize, *this, x, y, m_hCursorHand);
    UpdateButtonHover(m_btnMaximize, *this, x, y, m_hCursorHand);
    UpdateButtonHover(m_btnClose, *this, x, y, m_hCursorHand);
    if (!m_bMaximized) {
        UpdateButtonHover(m_btnGrip, *this, x, y, m_hCursorSizeNESW);
        if (leftDown) {
            if (const auto cursor = CursorOfMode(RunningResize()))
                SetPointer(CursorOf(*cursor));
        }
        if (const auto cursor = CursorZoneAt(x, y, m_hRoot->width(), m_hRoot->height()))
            SetPointer(CursorOf(*cursor));
    }
    if (!m_pointerSet)
        SetPointer(QCursor(Qt::ArrowCursor));
    Base::mouseMoveEvent(event);
}

template <class Base>
void CPNGWindow<Base>::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        Base::mouseReleaseEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (m_nResizeMode != RESIZE_NONE)
        StopResize();
    if (IsInButton(m_btnMinimize, at.x(), at.y()))
        m_hRoot->showMinimized();
    if (IsInButton(m_btnMaximize, at.x(), at.y()))
        ToggleMaximize();
    if (IsInButton(m_btnClose, at.x(), at.y())) {
        OnCloseButton();
        return;
    }
    Base::mouseReleaseEvent(event);
}

template <class Base>
void CPNGWindow<Base>::leaveEvent(QEvent* event) {
    // Without this a button left quickly across the window's edge would keep its hovered look.
    for (SkinButton* button : {&m_btnMinimize, &m_btnMaximize, &m_btnClose, &m_btnGrip}) {
        if (HoverButton(*button, OUTSIDE_WINDOW.x(), OUTSIDE_WINDOW.y()).changed)
            this->update(ToQRect(ButtonRect(*button)));
    }
    Base::leaveEvent(event);
}

template <class Base>
void CPNGWindow<Base>::timerEvent(QTimerEvent* event) {
    if (m_nTimer == 0 || event->timerId() != m_nTimer) {
        Base::timerEvent(event);
        return;
    }
    OnTimer(RESIZE_TIMER_ID);
}

template <class Base>
void CPNGWindow<Base>::OnTimer(int timerId) {
    if (timerId != RESIZE_TIMER_ID)
        return;
    OnResizeTimer((QGuiApplication::mouseButtons() & Qt::LeftButton) != 0, QCursor::pos());
}

template <class Base>
void CPNGWindow<Base>::OnResizeTimer(bool leftButtonDown, const QPoint& pointer) {
    const ResizeStart drag{RunningResize(), m_resizeOffsetX, m_resizeOffsetY};
    const ResizeTick tick = TickResize(leftButtonDown, drag, ToIntPoint(pointer),
                                       ToIntRect(m_hRoot->geometry()), m_nMinWidth, m_nMinHeight);
    if (tick.stop) {
        StopResize();
        return;
    }
    if (tick.geometry)
        m_hRoot->setGeometry(ToQRect(*tick.geometry));
    if (const auto cursor = CursorOfMode(RunningResize()))
        SetPointer(CursorOf(*cursor));
}

template <class Base>
void CPNGWindow<Base>::resizeEvent(QResizeEvent* event) {
    Base::resizeEvent(event);
    this->update();
}

template <class Base>
void CPNGWindow<Base>::paintEvent(QPaintEvent* event) {
    const QSize size = m_hRoot->size();
    if (size.isEmpty())
        return;
    // Composed at the screen's pixel density, so the window is sharp on HiDPI screens.
    const qreal ratio = this->devicePixelRatioF();
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    const SkinBackgroundKey key{
        .pixels = pixels,
        .ratio = ratio,
        .erase = this->palette().color(QPalette::Window).rgb(),
        .fill = m_bFillBackground,
        .color = m_bgColor,
        .picture = m_bgImage.bitmap.get(),
        .pictureSize = m_bgImage.bitmap ? QSize(static_cast<int>(m_bgImage.bitmap->Width()),
                                                static_cast<int>(m_bgImage.bitmap->Height()))
                                        : QSize(),
    };
    // Qt's backing store is the off-screen picture: composed at the device pixel ratio, and only the
    // requested area reaches the screen. Painting into it directly spares a second window-sized picture
    // and a copy on every paint.
    QPainter screen(this);
    screen.translate(-QPointF(this->mapTo(m_hRoot, QPoint(0, 0))));
    const bool wholeWindow = event->region() == QRegion(this->rect());
    m_background.Paint(screen, key, wholeWindow, [&](QPainter& painter) { DrawBackground(painter, key); });
    QtGraphics graphics(screen, ScreenUnitsPerInch(*this));
    PaintFrameAndContent(graphics);
}

template <class Base>
void CPNGWindow<Base>::DrawBackground(QPainter& painter, const SkinBackgroundKey& key) const {
    // What the platform's erase would show where the skin paints no background of its own.
    if (!key.fill)
        painter.fillRect(QRect(QPoint(0, 0), m_hRoot->size()), QColor(key.erase));
    // No text is drawn here, so the resolution only completes the surface.
    QtGraphics graphics(painter, ScreenUnitsPerInch(*this));
    PaintSkinBackground(graphics, Look(), m_hRoot->width(), m_hRoot->height());
}

template <class Base>
void CPNGWindow<Base>::SetPointer(const QCursor& cursor) {
    m_pointerSet = true;
    if (this->testAttribute(Qt::WA_SetCursor) && this->cursor().shape() == cursor.shape())
        return;
    this->setCursor(cursor);
}

template <class Base>
bool CPNGWindow<Base>::IsOnCaptionButton(int x, int y) const {
    return IsInButton(m_btnMinimize, x, y) || IsInButton(m_btnMaximize, x, y) || IsInButton(m_btnClose, x, y);
}

template <class Base>
void CPNGWindow<Base>::ToggleMaximize() {
    if (!m_bMaximized) {
        SetButtonState(m_btnMaximize, RESTORE_LOOK);
        Maximize();
        return;
    }
    SetButtonState(m_btnMaximize, MAXIMIZE_LOOK);
    Restore();
}

template <class Base>
void CPNGWindow<Base>::StartResize(ResizeMode mode, int offsetX, int offsetY) {
    if (!PointerCanBePolled()) {
        if (QWindow* handle = m_hRoot->windowHandle())
            handle->startSystemResize(EdgesOf(mode));
        return;
    }
    m_nResizeMode = mode;
    m_resizeOffsetX = offsetX;
    m_resizeOffsetY = offsetY;
    if (m_nTimer != 0)
        this->killTimer(m_nTimer);
    m_nTimer = this->startTimer(RESIZE_TIMER_INTERVAL_MS);
}

template <class Base>
void CPNGWindow<Base>::StopResize() {
    if (m_nTimer != 0)
        this->killTimer(m_nTimer);
    m_nTimer = 0;
    m_nResizeMode = RESIZE_NONE;
    this->setFocus(Qt::OtherFocusReason);
}

template <class Base>
void CPNGWindow<Base>::StartMove(const QPoint& globalPointer) {
    m_pointer.Press(ToIntPoint(globalPointer));
}

template <class Base>
const QCursor& CPNGWindow<Base>::CursorOf(SkinCursor cursor) const {
    switch (cursor) {
    case SkinCursor::SizeNS:
        return m_hCursorSizeNS;
    case SkinCursor::SizeWE:
        return m_hCursorSizeWE;
    case SkinCursor::SizeNESW:
        return m_hCursorSizeNESW;
    case SkinCursor::SizeNWSE:
        return m_hCursorSizeNWSE;
    case SkinCursor::Hand:
        break;
    }
    return m_hCursorHand;
}

template class CPNGWindow<QDialog>;
