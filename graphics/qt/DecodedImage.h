#pragma once

#include <QImage>
#include <QImageReader>
#include <cstdint>

// The picture a decoder fills, or a null one when it would pass the limit Qt's own readers keep to
// (QImageReader::allocationLimit, in MiB): a header may claim any size.
[[nodiscard]] inline QImage NewDecodedImage(std::uint32_t width, std::uint32_t height,
                                            QImage::Format format) {
    constexpr std::uint64_t BYTES_PER_PIXEL = 4;
    const std::uint64_t limit = static_cast<std::uint64_t>(QImageReader::allocationLimit()) << 20;
    if (limit != 0 && std::uint64_t{width} * height * BYTES_PER_PIXEL > limit)
        return {};
    return {static_cast<int>(width), static_cast<int>(height), format};
}
