#pragma once

#include "graphics/Argb.h"

#include <cstdint>
#include <string_view>

// The main window's skin beyond its pictures: kept here so that the benchmark of its paint draws the same.
namespace main_window_look {

inline constexpr std::u16string_view TITLE = u"Производственный календарь";
inline constexpr ARGB BACKGROUND_FILL = 0xFFFEFE00; // under the picture
inline constexpr ARGB EDGE_COLOR = 0xFFAAAAAA;
inline constexpr std::uint32_t EDGE_WIDTH = 1;

} // namespace main_window_look
