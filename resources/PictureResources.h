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
// The window hands its icon to the X server whole, every size at once; the larger sizes (a megabyte and a
// half) are left to the desktop's icon theme, where the package installs them.
inline constexpr int kWindowIconMaxSize = 128;

} // namespace tarvelo
