#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <memory>

// A picture loaded from a resource, with its pixel size (0 x 0 when there is none).
struct LoadedImage {
    std::unique_ptr<Bitmap> bitmap;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
