#pragma once

#include <QImage>

// The product logo, 100 x 18: a small calendar mark and the lettering, blue with a white rim so it reads on
// the light background.
QImage DrawLogo();
