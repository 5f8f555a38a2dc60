#pragma once

#include <QImage>

// The window background, 400 x 320: light green into light cyan with a few soft, pale waves. It is stretched
// behind the whole window, so it stays calm and light enough for dark text on top.
QImage DrawBackground();
