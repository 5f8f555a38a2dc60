#include "PointerTracker.h"

#include "skin/ResizeStep.h"

#include <cstdlib>

PressStart StartOfPress(IntPoint at, int width, int height, bool onCaptionButton, bool maximized) {
    if (onCaptionButton)
        return {PressAction::None, {}};
    if (maximized)
        return {PressAction::PassOn, {}};
    if (IsInDragZone(at.x, at.y, width, height))
        return {PressAction::Move, {}};
    const ResizeStart resize = ResizeZoneAt(at.x, at.y, width, height);
    if (resize.mode != RESIZE_NONE)
        return {PressAction::Resize, resize};
    return {PressAction::PassOn, {}};
}

ResizeTick TickResize(bool leftButtonDown, const ResizeStart& drag, IntPoint pointer, const IntRect& root,
                      int minWidth, int minHeight) {
    if (!leftButtonDown)
        return {true, std::nullopt};
    return {false, ResizeStep(drag, pointer, root, minWidth, minHeight)};
}

void PointerTracker::Press(IntPoint pointer) {
    m_offset.reset();
    m_press = pointer;
}

MoveStep PointerTracker::OnPointer(bool leftDown, bool release, IntPoint pointer, IntPoint windowPos) {
    // A press in the body becomes a move once the pointer travels; until then it is an ordinary click, so
    // that a double click in the caption band still arrives.
    if (m_press) {
        if (!leftDown) {
            m_press.reset();
            return {};
        }
        const IntPoint press = *m_press;
        if (std::abs(pointer.x - press.x) + std::abs(pointer.y - press.y) < MOVE_START_DISTANCE)
            return {MoveAction::Swallow, {}};
        m_press.reset();
        return {MoveAction::Start, {windowPos.x + pointer.x - press.x, windowPos.y + pointer.y - press.y}};
    }
    if (!m_offset)
        return {};
    // A move run by the window rather than the platform takes every pointer event until the release, as
    // the platform's own move would.
    if (leftDown)
        return {MoveAction::Follow, {pointer.x - m_offset->x, pointer.y - m_offset->y}};
    m_offset.reset();
    return {release ? MoveAction::Swallow : MoveAction::PassOn, {}};
}

void PointerTracker::Follow(IntPoint pointer, IntPoint windowPos) {
    m_offset = IntPoint{pointer.x - windowPos.x, pointer.y - windowPos.y};
}
