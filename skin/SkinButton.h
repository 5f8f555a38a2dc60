#pragma once

#include "graphics/Bitmap.h"
#include "graphics/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

// Indexes of a button's state images: an even index is a normal look, the next odd one the same state
// hovered. There is no pressed look.
inline constexpr std::size_t SKIN_BUTTON_IMAGES = 10;
inline constexpr int SKIN_BUTTON_ABSENT = -1;

// One caption button (or the size grip) of the skinned window.
struct SkinButton {
    std::array<std::unique_ptr<Bitmap>, SKIN_BUTTON_IMAGES> images; // owned copies
    std::int32_t state = SKIN_BUTTON_ABSENT; // the image shown; absent until the button gets an image
    std::int32_t left = 0;                   // window coordinates, written by the paint's layout
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::uint32_t width = 0; // size of the image of the state last set; the button is drawn at it
    std::uint32_t height = 0;
};

// Shows image `index`; the button takes that image's size (0 x 0 when there is none). Repaints nothing.
void SetButtonState(SkinButton& button, int index);
// Replaces image `index` by a copy of `image` (nothing when it is null); a button without a state then
// shows that image.
void SetButtonImage(SkinButton& button, int index, const Bitmap* image);
// SetButtonImage for each of `images` at indexes 0, 1, ... in order.
void SetButtonImages(SkinButton& button, std::initializer_list<const Bitmap*> images);
// Whether the button takes part in hit tests and the point lies strictly inside its rectangle.
[[nodiscard]] bool IsInButton(const SkinButton& button, int x, int y);
[[nodiscard]] IntRect ButtonRect(const SkinButton& button);

// What a pointer position did to a button's look.
struct ButtonHover {
    bool inside = false;  // the pointer is over the button
    bool changed = false; // the look flipped between normal and hovered
};
// Switches the look between normal and hovered for a pointer at (x, y); width and height are kept.
ButtonHover HoverButton(SkinButton& button, int x, int y);
