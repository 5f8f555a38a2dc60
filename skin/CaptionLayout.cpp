#include "CaptionLayout.h"

namespace {

void Place(SkinButton& button, int left, int top) {
    button.left = left;
    button.top = top;
    button.right = left + static_cast<int>(button.width);
    button.bottom = top + static_cast<int>(button.height);
}

} // namespace

void LayOutCaptionButtons(const CaptionButtons& buttons, int width, int height) {
    const int closeWidth = static_cast<int>(buttons.close.width);
    const int maxWidth = static_cast<int>(buttons.maximize.width);
    Place(buttons.close, width - closeWidth - CAPTION_RIGHT_MARGIN, CAPTION_BUTTON_TOP);
    if (buttons.maximize.width > 0)
        Place(buttons.maximize, width - 2 * closeWidth - closeWidth / 2 - CAPTION_RIGHT_MARGIN,
              CAPTION_BUTTON_TOP);
    if (buttons.minimize.width > 0)
        Place(buttons.minimize,
              width - CAPTION_RIGHT_MARGIN - 2 * closeWidth - closeWidth / 2 - maxWidth - maxWidth / 2,
              CAPTION_BUTTON_TOP);
    Place(buttons.grip, width - static_cast<int>(buttons.grip.width) - GRIP_MARGIN,
          height - static_cast<int>(buttons.grip.height) - GRIP_MARGIN);
}
