#include "PNGWindow.h"

#include "NearestScreen.h"
#include "SkinWindowPaint.h"
#include "graphics/MakeFont.h"
#include "graphics/qt/QtGeometry.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QTimerEvent>
#include <array>

namespace {

// Text colour of static controls placed on the skin.
const QColor STATIC_TEXT_COLOR(60, 60, 60);
// Insets of the content rectangle within this window.
constexpr int CONTENT_INSET = 2;

} // namespace

template <class Base>
CPNGWindow<Base>::CPNGWindow(QWidget* parent)
    : Base(parent), m_hRoot(static_cast<QWidget*>(this)), m_resize(static_cast<QWidget&>(*this)) {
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
    m_look.SetTitleFont(MakeFont(m_skinFonts, "Arial", TITLE_FONT_SIZE));
}

template <class Base>
CPNGWindow<Base>::~CPNGWindow() = default;

template <class Base>
void CPNGWindow<Base>::Maximize() {
    if (m_bMaximized)
        return;
    m_rcRestore = m_hRoot->geometry();
    const std::optional<QRect> area = NearestWorkArea(m_rcRestore);
    if (!area)
        return;
    m_hRoot->setGeometry(*area);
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
void CPNGWindow<Base>::ToggleMaximize() {
    m_caption.ShowMaximized(!m_bMaximized);
    if (m_bMaximized)
        Restore();
    else
        Maximize();
}

template <class Base>
IntRect CPNGWindow<Base>::ContentRect() const {
    const QPoint offset = this->mapTo(m_hRoot, QPoint(0, 0));
    return {offset.x() + CONTENT_INSET, offset.y() + CONTENT_INSET,
            offset.x() + this->width() + CONTENT_INSET, offset.y() + this->height() - CONTENT_INSET};
}

template <class Base>
void CPNGWindow<Base>::PaintWindow(Graphics& graphics) {
    PaintSkinBackground(graphics, m_look.Look(m_bMaximized), m_hRoot->width(), m_hRoot->height());
    PaintFrameAndContent(graphics);
}

template <class Base>
void CPNGWindow<Base>::PaintFrameAndContent(Graphics& graphics) {
    PaintSkinFrame(graphics, m_look.Look(m_bMaximized), m_caption.Buttons(), m_hRoot->width(),
                   m_hRoot->height());
    DrawContent(graphics, ContentRect());
}

template <class Base>
bool CPNGWindow<Base>::UpdateButtonHover(CaptionButton button, int x, int y, const QCursor& cursor) {
    const ButtonHover hover = m_caption.Hover(button, x, y);
    if (hover.inside)
        SetPointer(cursor);
    if (hover.changed)
        this->update(ToQRect(ButtonRect(m_caption.Button(button))));
    return hover.changed;
}

template <class Base>
void CPNGWindow<Base>::UnhoverCaptionButtons(int x, int y) {
    for (const CaptionButton button :
         {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close, CaptionButton::Grip})
        UpdateButtonHover(button, x, y, m_hCursorHand);
}

template <class Base>
void CPNGWindow<Base>::OnLookChanged(SkinWindowLook::LookChange change) {
    if (change == SkinWindowLook::LookChange::Picture)
        m_background.Drop();
    if (change == SkinWindowLook::LookChange::Title) // the task bar shows the same name
        this->setWindowTitle(QString::fromStdU16String(m_look.Title()));
    this->update();
}

template <class Base>
void CPNGWindow<Base>::leaveEvent(QEvent* event) {
    for (const IntRect& rect : m_caption.LeaveButtons())
        this->update(ToQRect(rect));
    Base::leaveEvent(event);
}

template <class Base>
void CPNGWindow<Base>::resizeEvent(QResizeEvent* event) {
    Base::resizeEvent(event);
    this->update();
}

template <class Base>
void CPNGWindow<Base>::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const PressStart start = event->button() != Qt::LeftButton
                                 ? PressStart{PressAction::PassOn, {}}
                                 : StartOfPress(ToIntPoint(at), m_hRoot->width(), m_hRoot->height(),
                                                m_caption.IsOnCaptionButton(at.x(), at.y()), m_bMaximized);
    if (start.action == PressAction::Move) {
        m_pointer.Press(ToIntPoint(event->globalPosition().toPoint()));
        SetPointer(m_hCursorHand);
    } else if (start.action == PressAction::Resize) {
        m_resize.StartResize(*m_hRoot, start.resize.mode, start.resize.offsetX, start.resize.offsetY);
    } else if (start.action == PressAction::PassOn) {
        Base::mousePressEvent(event);
    }
}

template <class Base>
void CPNGWindow<Base>::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_caption.InDoubleClickBand(event->position().toPoint().y()))
        ToggleMaximize();
    // Not the base handler: QWidget's would take the second click for a new press and start a drag.
    event->accept();
}

template <class Base>
void CPNGWindow<Base>::mouseMoveEvent(QMouseEvent* event) {
    const bool leftDown = (event->buttons() & Qt::LeftButton) != 0;
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    m_pointerSet = false;
    if (!leftDown && m_resize.ResizeRunning())
        m_resize.StopResize();
    for (const CaptionButton button :
         {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close})
        UpdateButtonHover(button, x, y, m_hCursorHand);
    if (!m_bMaximized) {
        UpdateButtonHover(CaptionButton::Grip, x, y, m_hCursorSizeNESW);
        if (const auto cursor = leftDown ? m_resize.ResizeCursor() : std::nullopt)
            SetPointer(CursorOf(*cursor));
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
    if (m_resize.ResizeRunning())
        m_resize.StopResize();
    const QPoint at = event->position().toPoint();
    const SkinCaption::Clicks clicks = m_caption.ClicksAt(at.x(), at.y());
    if (clicks.minimize)
        m_hRoot->showMinimized();
    if (clicks.maximize)
        ToggleMaximize();
    if (clicks.close)
        OnCloseButton();
    else
        Base::mouseReleaseEvent(event);
}

template <class Base>
void CPNGWindow<Base>::timerEvent(QTimerEvent* event) {
    if (m_resize.IsResizeTimer(event->timerId()))
        OnTimer(RESIZE_TIMER_ID);
    else
        Base::timerEvent(event);
}

template <class Base>
void CPNGWindow<Base>::OnTimer(int timerId) {
    if (timerId == RESIZE_TIMER_ID)
        OnResizeTimer((QGuiApplication::mouseButtons() & Qt::LeftButton) != 0, QCursor::pos());
}

template <class Base>
void CPNGWindow<Base>::OnResizeTimer(bool leftButtonDown, const QPoint& pointer) {
    m_resize.StepResize(*m_hRoot, leftButtonDown, pointer);
    if (const auto cursor = m_resize.ResizeCursor())
        SetPointer(CursorOf(*cursor));
}

template <class Base>
void CPNGWindow<Base>::paintEvent(QPaintEvent* event) {
    PaintSkinnedWindow(*this, *m_hRoot, *event, m_look.Look(m_bMaximized), m_background,
                       [this](Graphics& graphics) { PaintFrameAndContent(graphics); });
}

template <class Base>
void CPNGWindow<Base>::SetPointer(const QCursor& cursor) {
    m_pointerSet = true;
    if (!this->testAttribute(Qt::WA_SetCursor) || this->cursor().shape() != cursor.shape())
        this->setCursor(cursor);
}

template <class Base>
const QCursor& CPNGWindow<Base>::CursorOf(SkinCursor cursor) const {
    // In SkinCursor's order.
    const std::array<const QCursor*, 5> cursors{&m_hCursorHand, &m_hCursorSizeNS, &m_hCursorSizeWE,
                                                &m_hCursorSizeNESW, &m_hCursorSizeNWSE};
    return *cursors.at(static_cast<std::size_t>(cursor));
}

template class CPNGWindow<QDialog>;
