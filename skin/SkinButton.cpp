#include "SkinButton.h"

namespace {

// Buttons take part in hit tests up to this state; images exist only below SKIN_BUTTON_IMAGES.
constexpr int LAST_HIT_STATE = 10;

const Bitmap* ImageAt(const SkinButton& button, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= SKIN_BUTTON_IMAGES)
        return nullptr;
    return button.images[static_cast<std::size_t>(index)].get();
}

} // namespace

void SetButtonState(SkinButton& button, int index) {
    button.state = index;
    const Bitmap* image = ImageAt(button, index);
    button.width = image != nullptr ? image->Width() : 0;
    button.height = image != nullptr ? image->Height() : 0;
}

void SetButtonImage(SkinButton& button, int index, const Bitmap* image) {
    if (image == nullptr || index < 0 || static_cast<std::size_t>(index) >= SKIN_BUTTON_IMAGES)
        return;
    button.images[static_cast<std::size_t>(index)] = image->Clone();
    if (button.state == SKIN_BUTTON_ABSENT)
        SetButtonState(button, index);
}

void SetButtonImages(SkinButton& button, std::initializer_list<const Bitmap*> images) {
    int index = 0;
    for (const Bitmap* image : images)
        SetButtonImage(button, index++, image);
}

bool IsInButton(const SkinButton& button, int x, int y) {
    if (button.state < 0 || button.state > LAST_HIT_STATE)
        return false;
    return button.left < x && x < button.right && button.top < y && y < button.bottom;
}

IntRect ButtonRect(const SkinButton& button) {
    return {button.left, button.top, button.right, button.bottom};
}

ButtonHover HoverButton(SkinButton& button, int x, int y) {
    const bool inside = IsInButton(button, x, y);
    // An absent button's state is -1: odd in value, but it never flips.
    if (button.state < 0)
        return {inside, false};
    const bool hovered = button.state % 2 == 1;
    if (!hovered && inside) {
        ++button.state;
        return {inside, true};
    }
    if (hovered && !inside) {
        --button.state;
        return {inside, true};
    }
    return {inside, false};
}
