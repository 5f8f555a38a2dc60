#include "QtImageDecoder.h"

#include "JpegDecoding.h"
#include "PngDecoding.h"
#include "QtBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

constexpr std::array<unsigned char, 8> PNG_MAGIC{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<unsigned char, 3> JPEG_MAGIC{0xFF, 0xD8, 0xFF};

enum class KnownFormat { Png, Jpeg };

struct Signature {
    std::span<const unsigned char> magic;
    KnownFormat format;
};

// The format of the pictures the program ships, read from their first bytes. Anything else is left to Qt to
// recognise.
std::optional<KnownFormat> FormatOf(std::span<const std::byte> bytes) {
    const std::array<Signature, 2> signatures{
        {{PNG_MAGIC, KnownFormat::Png}, {JPEG_MAGIC, KnownFormat::Jpeg}}};
    for (const Signature& signature : signatures) {
        if (bytes.size() >= signature.magic.size() &&
            std::memcmp(bytes.data(), signature.magic.data(), signature.magic.size()) == 0)
            return signature.format;
    }
    return std::nullopt;
}

// Qt's reader for a known format, with guessing switched off: even with the format named, guessing would
// load every image plugin installed to ask each of them first.
QImage ReadWithQt(std::span<const std::byte> bytes, const char* format) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage DecodeImage(std::span<const std::byte> bytes) {
    // The shipped formats go to their libraries directly: any use of Qt's image reader first looks through
    // the image plugins installed, which costs the start-up more than decoding all the pictures.
    const std::optional<KnownFormat> format = FormatOf(bytes);
    if (!format)
        return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (QImage image = *format == KnownFormat::Png ? DecodePng(bytes) : DecodeJpeg(bytes); !image.isNull())
        return image;
    // What the libraries are not asked to read (16-bit PNG, CMYK JPEG), Qt's reader still reads.
    return ReadWithQt(bytes, *format == KnownFormat::Png ? "PNG" : "JPG");
}

std::unique_ptr<Bitmap> QtImageDecoder::Decode(std::span<const std::byte> bytes) const {
    QImage image = DecodeImage(bytes);
    if (!image.isNull())
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::make_unique<QtBitmap>(std::move(image));
}
