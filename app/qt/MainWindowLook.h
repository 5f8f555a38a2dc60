#pragma once

#include "graphics/Argb.h"
#include "graphics/ImageResources.h"
#include "resources/PictureResources.h"
#include "skin/qt/CaptionGlyphs.h"
#include "skin/qt/PNGWindow.h"

#include <QDialog>
#include <cstdint>
#include <string_view>
#include <utility>

// The main window's skin, kept in one place so that the benchmark of its paint draws the same window.
namespace main_window_look {

inline constexpr std::u16string_view TITLE = u"Производственный календарь";
inline constexpr ARGB BACKGROUND_FILL = 0xFFFEFE00; // under the picture
inline constexpr ARGB EDGE_COLOR = 0xFFAAAAAA;
inline constexpr std::uint32_t EDGE_WIDTH = 1;

// The title, the edge lines, the background picture over its fill and the caption buttons' glyphs.
inline void Apply(CPNGWindow<QDialog>& window, const ImageSource& source) {
    window.SetTitle(TITLE);
    window.SetEdgeLines(EDGE_COLOR, EDGE_WIDTH);
    LoadedImage background;
    LoadImageResource(source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, background);
    window.SetBackgroundImage(std::move(background));
    SetCaptionGlyphs(window, LoadGlyphFrames(source, tarvelo::kCaptionGlyphSize, tarvelo::kCaptionGlyphSize));
    window.SetFillBackground(true);
    window.SetBackgroundColor(BACKGROUND_FILL);
}

} // namespace main_window_look
