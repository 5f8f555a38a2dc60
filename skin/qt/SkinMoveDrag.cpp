#include "SkinMoveDrag.h"

#include "SkinResizeDriver.h"
#include "graphics/qt/QtGeometry.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

bool FollowMoveDrag(PointerTracker& tracker, QWidget& root, QEvent& event) {
    const bool pointer = event.type() == QEvent::MouseMove || event.type() == QEvent::MouseButtonRelease;
    if (!pointer || !tracker.Tracking())
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const bool leftDown = (mouse.buttons() & Qt::LeftButton) != 0;
    const IntPoint global = ToIntPoint(mouse.globalPosition().toPoint());
    const MoveStep step = tracker.OnPointer(leftDown, event.type() == QEvent::MouseButtonRelease, global,
                                            ToIntPoint(root.pos()));
    switch (step.action) {
    case MoveAction::PassOn:
        return false;
    case MoveAction::Swallow:
        return true;
    case MoveAction::Start:
        // Where the pointer can be polled this window moves itself: the platform's move on X11 starts
        // from the pointer's current place, losing the travel so far, and swallows the next click.
        if (!PointerCanBePolled()) {
            if (QWindow* handle = root.windowHandle(); handle != nullptr && handle->startSystemMove())
                return true;
        }
        root.move(step.windowPos.x, step.windowPos.y);
        tracker.Follow(global, ToIntPoint(root.pos()));
        return true;
    case MoveAction::Follow:
        root.move(step.windowPos.x, step.windowPos.y);
        return true;
    }
    return false;
}
