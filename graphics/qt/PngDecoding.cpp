#include "PngDecoding.h"

#include "DecodedImage.h"

#include <QtEndian>
#include <png.h>

namespace {

// Frees what libpng holds for an image it has not finished reading (finishing frees it by itself).
class PngImageReleaser {
public:
    explicit PngImageReleaser(png_image& image) : m_image(image) {}
    ~PngImageReleaser() { png_image_free(&m_image); }
    PngImageReleaser(const PngImageReleaser&) = delete;
    PngImageReleaser& operator=(const PngImageReleaser&) = delete;

private:
    png_image& m_image;
};

// QImage's 32-bit formats are native-endian words: their bytes are B, G, R, A on a little-endian machine.
constexpr png_uint_32 NATIVE_ARGB32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

} // namespace

QImage DecodePng(std::span<const std::byte> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return {};
    const PngImageReleaser releaser(image);
    if ((image.format & PNG_FORMAT_FLAG_LINEAR) != 0)
        return {};
    QImage pixels = NewDecodedImage(image.width, image.height, QImage::Format_ARGB32);
    if (pixels.isNull())
        return {};
    image.format = NATIVE_ARGB32;
    // The row stride counts components, which are bytes at 8 bits each.
    if (png_image_finish_read(&image, nullptr, pixels.bits(), static_cast<png_int_32>(pixels.bytesPerLine()),
                              nullptr) == 0)
        return {};
    return pixels;
}
