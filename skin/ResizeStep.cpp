#include "ResizeStep.h"

#include "ResizeMode.h"

namespace {

bool MovesLeft(ResizeMode mode) {
    return mode == RESIZE_LEFT || mode == RESIZE_TOPLEFT || mode == RESIZE_BOTTOMLEFT;
}
bool MovesRight(ResizeMode mode) {
    return mode == RESIZE_RIGHT || mode == RESIZE_TOPRIGHT || mode == RESIZE_BOTTOMRIGHT;
}
bool MovesTop(ResizeMode mode) {
    return mode == RESIZE_TOP || mode == RESIZE_TOPLEFT || mode == RESIZE_TOPRIGHT;
}
bool MovesBottom(ResizeMode mode) {
    return mode == RESIZE_BOTTOM || mode == RESIZE_BOTTOMLEFT || mode == RESIZE_BOTTOMRIGHT;
}

} // namespace

std::optional<IntRect> ResizeStep(const ResizeStart& drag, IntPoint pointer, const IntRect& root,
                                  int minWidth, int minHeight) {
    const int px = pointer.x;
    const int py = pointer.y;
    int left = root.left;
    int top = root.top;
    int width = root.right - root.left;
    int height = root.bottom - root.top;
    const bool horizontal = MovesLeft(drag.mode) || MovesRight(drag.mode);
    const bool vertical = MovesTop(drag.mode) || MovesBottom(drag.mode);
    if (!horizontal && !vertical)
        return std::nullopt;

    if (MovesRight(drag.mode)) {
        width = px + drag.offsetX - root.left;
    } else if (MovesLeft(drag.mode)) {
        width = root.right - drag.offsetX - px;
        left = drag.offsetX + px;
    }
    if (MovesBottom(drag.mode)) {
        height = drag.offsetY - root.top + py;
    } else if (MovesTop(drag.mode)) {
        height = root.bottom - drag.offsetY - py;
        top = drag.offsetY + py;
    }
    if (horizontal && width <= minWidth)
        return std::nullopt;
    if (vertical && height <= minHeight)
        return std::nullopt;
    return IntRect{left, top, left + width, top + height};
}
