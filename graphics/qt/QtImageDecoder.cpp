#include "QtImageDecoder.h"

#include "QtBitmap.h"

#include <QImage>

std::unique_ptr<Bitmap> QtImageDecoder::Decode(std::span<const std::byte> bytes) const {
    QImage image =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (!image.isNull())
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::make_unique<QtBitmap>(std::move(image));
}
