#pragma once

#include <QImage>
#include <cstddef>
#include <span>

// Decodes a JPEG with libjpeg straight into a QImage (RGB32), the way Qt's own JPEG reader sets the library
// up. Null when the library cannot give RGB (CMYK pictures, for one) or the bytes are not a JPEG.
[[nodiscard]] QImage DecodeJpeg(std::span<const std::byte> bytes);
