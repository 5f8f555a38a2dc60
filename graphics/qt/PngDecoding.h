#pragma once

#include <QImage>
#include <cstddef>
#include <span>

// Decodes an 8-bit PNG with libpng straight into a QImage (straight ARGB32). Null when the bytes are not such
// a PNG: 16-bit (linear) data is declined and left to Qt's reader, which converts it its own way.
[[nodiscard]] QImage DecodePng(std::span<const std::byte> bytes);
