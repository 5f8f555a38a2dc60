#include "CaptionGlyphs.h"

namespace {

const Bitmap* Glyph(const FrameList& strip, std::size_t index) {
    return index < strip.size() ? strip[index].get() : nullptr;
}

} // namespace

void SetCaptionGlyphs(CPNGWindow<QDialog>& window, const FrameList& strip) {
    window.SetMinimizeImages(Glyph(strip, 0), Glyph(strip, 5));
    window.SetMaximizeImages(Glyph(strip, 1), Glyph(strip, 6), Glyph(strip, 2), Glyph(strip, 7));
    window.SetCloseImages(Glyph(strip, 3), Glyph(strip, 8));
    window.SetGripImages(Glyph(strip, 4), Glyph(strip, 9));
}
