#include "SkinPainter.h"

#include "graphics/DrawingModeGuard.h"
#include "graphics/Pen.h"
#include "graphics/SolidBrush.h"
#include "graphics/StringFormat.h"

namespace {

void DrawEdge(Graphics& graphics, const SkinLook& look, EdgeSide side, int x1, int y1, int x2, int y2) {
    const std::uint32_t width = look.borderWidth[side];
    if (width == 0)
        return;
    graphics.DrawLineI(Pen{look.borderColor[side], static_cast<float>(width)}, x1, y1, x2, y2);
}

void DrawButton(Graphics& graphics, const SkinButton& button) {
    if (button.state < 0 || button.state >= static_cast<int>(SKIN_BUTTON_IMAGES))
        return;
    const Bitmap* image = button.images[static_cast<std::size_t>(button.state)].get();
    if (image == nullptr)
        return;
    graphics.DrawImageRect(*image, button.left, button.top, static_cast<int>(button.width),
                           static_cast<int>(button.height));
}

} // namespace

void PaintSkinBackground(Graphics& graphics, const SkinLook& look, int width, int height) {
    // The picture is stretched past every edge: an opaque one leaves nothing of the colour to see, and
    // filling a large window first costs as much as the stretch itself.
    const bool pictureHidesColour = look.backgroundImage != nullptr && look.backgroundImage->IsOpaque();
    if (look.fillBackground && !pictureHidesColour)
        graphics.FillRectangleI(SolidBrush{look.backgroundColor}, 0, 0, width, height);
    if (look.backgroundImage != nullptr) {
        const InterpolationModeGuard smooth(graphics, InterpolationMode::HighQualityBilinear);
        graphics.DrawImageRect(*look.backgroundImage, 0, 0, width + SKIN_BACKGROUND_OVERSCAN,
                               height + SKIN_BACKGROUND_OVERSCAN);
    }
}

void PaintSkinFrame(Graphics& graphics, const SkinLook& look, const CaptionButtons& buttons, int width,
                    int height) {
    const int w = width;
    const int h = height;
    if (!look.maximized) {
        DrawEdge(graphics, look, EDGE_LEFT, 0, 0, 0, h - 1);
        DrawEdge(graphics, look, EDGE_RIGHT, w - 1, 0, w - 1, h - 1);
        DrawEdge(graphics, look, EDGE_TOP, 0, 0, w - 1, 0);
        // Reaches one pixel past the right line, as the layout has always drawn it.
        DrawEdge(graphics, look, EDGE_BOTTOM, 0, h - 1, w, h - 1);
    }
    if (!look.title.empty() && look.titleFont != nullptr) {
        const RectF layout{static_cast<float>(SKIN_TITLE_MARGIN), static_cast<float>(SKIN_TITLE_TOP),
                           static_cast<float>(w - 2 * SKIN_TITLE_MARGIN),
                           static_cast<float>(SKIN_TITLE_HEIGHT)};
        const StringFormat centredAtTop{StringAlignment::Center, StringAlignment::Near};
        graphics.DrawString(look.title, *look.titleFont, layout, centredAtTop, SolidBrush{look.titleColor});
    }
    LayOutCaptionButtons(buttons, w, h);
    DrawButton(graphics, buttons.minimize);
    DrawButton(graphics, buttons.maximize);
    DrawButton(graphics, buttons.close);
    if (!look.maximized)
        DrawButton(graphics, buttons.grip);
}

void PaintSkin(Graphics& graphics, const SkinLook& look, const CaptionButtons& buttons, int width,
               int height) {
    PaintSkinBackground(graphics, look, width, height);
    PaintSkinFrame(graphics, look, buttons, width, height);
}
