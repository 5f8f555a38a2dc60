#pragma once

#include <array>
#include <string_view>

// The pictures compiled into the program (resources.qrc). Linking tarvelo_resources links them in and
// registers them at start-up; InitPictureResources() registers them again explicitly, for callers that want
// to be sure before their first use. Registering twice is harmless.
namespace tarvelo {

void InitPictureResources();

// The application icon is ":/ICON/128/<size>" for each of these sizes.
inline constexpr std::string_view kAppIconPrefix = ":/ICON/128/";
inline constexpr std::array kAppIconSizes{16, 32, 48, 64, 128, 256, 512};
// Frame sizes of the picture strips, in pixels: the generator draws them and the program cuts them.
inline constexpr int kCaptionGlyphSize = 16; // caption buttons and size grip, normal and hovered
inline constexpr int kPrintFrameSize = 18;   // the print button's printer
inline constexpr int kTabFrameWidth = 32;    // the tabs' icons, in colour and grey
inline constexpr int kTabFrameHeight = 24;

// The window hands its icon to the X server whole, every size at once; the larger sizes (a megabyte and a
// half) are left to the desktop's icon theme, where the package installs them.
inline constexpr int kWindowIconMaxSize = 128;

} // namespace tarvelo
