#include "FrameMyWnd.h"

#include <QResizeEvent>

namespace {

constexpr int FRAME_BORDER = 1;

} // namespace

CFrameMyWnd::CFrameMyWnd(QWidget* parent) : QWidget(parent), m_view(this) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // The main window's header cursors (hand, resize) must not carry over into the view.
    setCursor(Qt::ArrowCursor);
    // The view is its own area: its presses and drags never reach the main window's move and resize.
    setAttribute(Qt::WA_NoMousePropagation);
}

void CFrameMyWnd::InitialUpdateFrame(CCalendarDoc* doc) {
    m_view.SetDocument(doc);
    m_view.show();
}

void CFrameMyWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_view.setGeometry(rect().adjusted(FRAME_BORDER, FRAME_BORDER, -FRAME_BORDER, -FRAME_BORDER));
}
