#pragma once

#include "Bitmap.h"

#include <cstddef>
#include <memory>
#include <span>

// Turns compressed picture bytes (PNG, baseline JPEG) into a Bitmap.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Never null: bytes that do not decode give a 0 x 0 picture.
    [[nodiscard]] virtual std::unique_ptr<Bitmap> Decode(std::span<const std::byte> bytes) const = 0;

protected:
    ImageDecoder() = default;
    ImageDecoder(const ImageDecoder&) = default;
    ImageDecoder& operator=(const ImageDecoder&) = default;
};
