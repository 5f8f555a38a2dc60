#pragma once

#include <QImage>

// Softens a picture in place with three passes of a box blur of the given radius (close to a Gaussian).
void SoftBlur(QImage& image, int radius);
