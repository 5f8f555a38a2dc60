#pragma once

#include <QIcon>
#include <QUrl>

// What the main window shows of the program itself.

// The program's icon in the sizes a task bar and a window switcher use, decoded from the pictures.
[[nodiscard]] QIcon AppIcon();

// The logo's link: the web site a packager named, else the user's guide installed with the program, beside
// bin/ as the shipped data is (share/doc/tarvelo, in the build tree too).
[[nodiscard]] QUrl LogoLink();
