#pragma once

#include "SkinButton.h"

// The caption buttons and the size grip of one window.
struct CaptionButtons {
    SkinButton& minimize;
    SkinButton& maximize;
    SkinButton& close;
    SkinButton& grip;
};

inline constexpr int CAPTION_BUTTON_TOP = 10;
inline constexpr int CAPTION_RIGHT_MARGIN = 10; // from the close button to the right edge
inline constexpr int GRIP_MARGIN = 2;           // from the grip to the right and bottom edges

// Places the buttons of a window of width x height from their image sizes, right to left from the close
// button, each gap half a close (or maximise) button wide; the grip sits in the bottom-right corner. A
// maximise or minimise button without an image size keeps its old rectangle.
void LayOutCaptionButtons(const CaptionButtons& buttons, int width, int height);
