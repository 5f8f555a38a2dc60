#pragma once

#include "CaptionLayout.h"
#include "EdgeSide.h"
#include "graphics/Argb.h"
#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"

#include <array>
#include <cstdint>
#include <string_view>

// What the skin paints of a window, borrowed from the window for one paint.
struct SkinLook {
    bool fillBackground = false;
    ARGB backgroundColor = 0xFF000000;
    const Bitmap* backgroundImage = nullptr; // null: no picture
    bool maximized = false;
    std::array<ARGB, EDGE_COUNT> borderColor{};
    std::array<std::uint32_t, EDGE_COUNT> borderWidth{}; // 0: no line on that side
    std::u16string_view title;
    ARGB titleColor = 0xFF000000;
    const Font* titleFont = nullptr;
};

// The background picture is stretched this much beyond the window on the right and bottom.
inline constexpr int SKIN_BACKGROUND_OVERSCAN = 4;
// The title is centred across the window between these margins, from this top.
inline constexpr int SKIN_TITLE_MARGIN = 100;
inline constexpr int SKIN_TITLE_TOP = 10;
inline constexpr int SKIN_TITLE_HEIGHT = 100;

// Background colour, then the background picture smoothly stretched, on a window of width x height. The
// colour is left out under an opaque picture, which covers it whole.
void PaintSkinBackground(Graphics& graphics, const SkinLook& look, int width, int height);
// Edge lines (unless maximised), title, the caption buttons laid out and drawn, the grip (unless
// maximised).
void PaintSkinFrame(Graphics& graphics, const SkinLook& look, const CaptionButtons& buttons, int width,
                    int height);
// The whole skin in its order: the background, then the frame.
void PaintSkin(Graphics& graphics, const SkinLook& look, const CaptionButtons& buttons, int width,
               int height);
