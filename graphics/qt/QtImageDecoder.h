#pragma once

#include "graphics/ImageDecoder.h"

class QtImageDecoder final : public ImageDecoder {
public:
    [[nodiscard]] std::unique_ptr<Bitmap> Decode(std::span<const std::byte> bytes) const override;
};
