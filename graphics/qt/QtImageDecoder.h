#pragma once

#include "graphics/ImageDecoder.h"

#include <QImage>

class QtImageDecoder final : public ImageDecoder {
public:
    [[nodiscard]] std::unique_ptr<Bitmap> Decode(std::span<const std::byte> bytes) const override;
};

// Decodes picture bytes of any format Qt reads; PNG and JPEG go to libpng and libjpeg directly. Null when
// they do not decode.
[[nodiscard]] QImage DecodeImage(std::span<const std::byte> bytes);
