#include "QtImageDecoder.h"

#include "QtBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct Signature {
    std::span<const unsigned char> magic;
    const char* format;
};

constexpr std::array<unsigned char, 8> PNG_MAGIC{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<unsigned char, 3> JPEG_MAGIC{0xFF, 0xD8, 0xFF};

// The format of the pictures the program ships, read from their first bytes. Without a format Qt asks every
// image plugin installed in turn, loading each of them: far slower than the decoding itself at start-up.
// Anything else is left to Qt to recognise.
const char* FormatOf(std::span<const std::byte> bytes) {
    const std::array<Signature, 2> signatures{{{PNG_MAGIC, "PNG"}, {JPEG_MAGIC, "JPG"}}};
    for (const Signature& signature : signatures) {
        if (bytes.size() >= signature.magic.size() &&
            std::memcmp(bytes.data(), signature.magic.data(), signature.magic.size()) == 0)
            return signature.format;
    }
    return nullptr;
}

} // namespace

QImage ReadImage(QIODevice& device, const char* format) {
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::unique_ptr<Bitmap> QtImageDecoder::Decode(std::span<const std::byte> bytes) const {
    const char* const format = FormatOf(bytes);
    QImage image;
    if (format != nullptr) {
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
        QBuffer device(&data);
        device.open(QIODevice::ReadOnly);
        image = ReadImage(device, format);
    } else {
        image =
            QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    }
    if (!image.isNull())
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::make_unique<QtBitmap>(std::move(image));
}
