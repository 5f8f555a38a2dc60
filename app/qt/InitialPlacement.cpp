#include "InitialPlacement.h"

#include <algorithm>

QRect InitialWindowRect(const QRect& workArea) {
    const int width = std::min(INITIAL_WINDOW_WIDTH, workArea.width());
    const int height = std::min(INITIAL_WINDOW_HEIGHT, workArea.height());
    QRect rect(0, 0, width, height);
    rect.moveCenter(workArea.center());
    return rect;
}
