#pragma once

#include <QImage>

// The print button's strip: two 18 x 18 printer outlines, light grey above and darker grey below.
QImage DrawPrinterIcon();
