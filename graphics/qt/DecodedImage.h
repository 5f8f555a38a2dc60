#pragma once

#include <QImage>
#include <QImageReader>
#include <cstdint>

// The picture a decoder fills, or a null one when it would pass the limit Qt's own readers keep to
// (QImageReader::allocationLimit, in MiB): a header may claim any size.
[[nodiscard]] inline QImage NewDecodedImage(std::uint32_t width, std::uint32_t height,
                                            QImage::Format format) {
    const std::uint64_t bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    const std::uint64_t limit = static_cast<std::uint64_t>(QImageReader::allocationLimit()) << 20;
    if (limit != 0 && (std::uint64_t{width} * height * bitsPerPixel + 7) / 8 > limit)
        return {};
    return {static_cast<int>(width), static_cast<int>(height), format};
}
