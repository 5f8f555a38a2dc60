#pragma once

#include <QImage>
#include <array>

// Sizes of the application icon; each is drawn on its own pixel grid rather than scaled from another.
inline constexpr std::array kAppIconSizes{16, 32, 48, 64, 128, 256, 512};

// The application icon at one of kAppIconSizes: the calendar sheet of the tab icon, in the logo's blue.
QImage DrawAppIcon(int size);
