#pragma once

#include "graphics/Argb.h"
#include "graphics/Bitmap.h"

#include <QRgb>
#include <QSize>

// What the background layer of a window picture depends on; a paint with an equal key can reuse it.
struct SkinBackgroundKey {
    QSize pixels;                    // device pixels of the picture
    qreal ratio = 0;                 // device pixels per pixel
    QRgb erase = 0;                  // the window's own colour, shown where nothing else is painted
    bool fill = false;               // the background colour is painted
    ARGB color = 0;                  // that colour
    const Bitmap* picture = nullptr; // the background picture, replaced (never changed) in place
    QSize pictureSize;               // its size, so a reloaded picture at the same address still counts
    friend bool operator==(const SkinBackgroundKey&, const SkinBackgroundKey&) = default;
};
