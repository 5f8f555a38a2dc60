#pragma once

#include "graphics/ImageDecoder.h"

#include <QImage>

class QIODevice;

class QtImageDecoder final : public ImageDecoder {
public:
    [[nodiscard]] std::unique_ptr<Bitmap> Decode(std::span<const std::byte> bytes) const override;
};

// Reads a picture of a known format ("PNG", "JPG") with that format's decoder alone. Naming the format is
// not enough by itself: Qt would still load every image plugin installed to ask each of them first.
[[nodiscard]] QImage ReadImage(QIODevice& device, const char* format);
