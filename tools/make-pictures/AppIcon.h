#pragma once

#include <QImage>

// The application icon at one of the program's icon sizes (tarvelo::kAppIconSizes): the calendar sheet of the
// tab icon, in the logo's blue. Up to 64 px each size has its own pixel-fitted layout rather than a
// downscale.
QImage DrawAppIcon(int size);
