/*
 * Holds the program's image decoding against Qt's own reader, pixel for pixel. Pictures come
 * either from the source tree or from a painted sample encoded in memory, and the same bytes go
 * through both decoders. Both results are converted to premultiplied ARGB first, so a difference
 * in storage format alone does not count. Damaged, cut and oversized input is covered as well,
 * where a null picture or the same partial picture is expected.
 */
#include "graphics/qt/QtImageDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QRadialGradient>
#include <gtest/gtest.h>

namespace {

// The span views the array's own memory, so the array must outlive it and stay unchanged
// meanwhile.
std::span<const std::byte> Bytes(const QByteArray& bytes) {
    return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// What Qt's own reader makes of the bytes, in the form the program draws.
QImage ReadByQt(const QByteArray& bytes, const char* format) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    // The format is named so that the reader does not have to detect it. A failed read gives a
    // null image, which stays null through the conversion.
    return QImageReader(&device, format).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Decoded(const QByteArray& bytes) {
    return DecodeImage(Bytes(bytes)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Colour, a soft edge and translucency: everything the formats' options treat differently.
QImage Sample(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is cleared before painting blends onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gradient(QPointF(size.width() / 3.0, size.height() / 2.0), size.width() / 1.5);
    gradient.setColorAt(0, QColor(250, 40, 20, 255));
    gradient.setColorAt(0.6, QColor(30, 160, 240, 120));
    gradient.setColorAt(1, QColor(20, 20, 20, 0));
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor(0, 90, 0), 1.5));
    painter.drawEllipse(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    return image;
}

// A quality of -1 leaves the choice to Qt's default for the format.
QByteArray Encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The fatal ASSERT form needs a function returning void, so a failed save is reported here and
    // the bytes are returned anyway.
    EXPECT_TRUE(image.save(&buffer, format, quality));
    return bytes;
}

TEST(ImageDecoding, ShippedPicturesComeOutAsQtReadsThem) {
    const QDir pictures(QStringLiteral(TARVELO_SOURCE_DIR "/resources/pictures"));
    const QStringList names = pictures.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")});
    // Without a lower bound, a wrong directory would give an empty list and the loop would pass
    // having compared nothing.
    ASSERT_GE(names.size(), 10);
    for (const QString& name : names) {
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage ours = Decoded(bytes);
        // Two null images compare equal, so a picture that neither side could read has to be
        // caught before the comparison.
        ASSERT_FALSE(ours.isNull()) << name.toStdString();
        EXPECT_EQ(ours, ReadByQt(bytes, name.endsWith(QStringLiteral(".png")) ? "PNG" : "JPG"))
            << name.toStdString();
    }
}

// One way of encoding the sample. The name becomes the suffix of the test's name, so it must be
// unique among the variants.
struct Variant {
    const char* name;
    QImage::Format format;
    const char* encoding;
    int quality;
};

class DecodedVariant : public testing::TestWithParam<Variant> {};

// Odd sizes cross the JPEG blocks and the chroma subsampling; the PNGs cover palette, grey, alpha and 16 bits
// (which goes to Qt's reader).
TEST_P(DecodedVariant, MatchesQtsReaderPixelForPixel) {
    const Variant& variant = GetParam();
    const QImage source = Sample(QSize(37, 23)).convertToFormat(variant.format);
    const QByteArray bytes = Encoded(source, variant.encoding, variant.quality);
    const QImage ours = Decoded(bytes);
    // The size check also rules out a null result, which could otherwise equal a null one from Qt.
    ASSERT_EQ(ours.size(), QSize(37, 23));
    EXPECT_EQ(ours, ReadByQt(bytes, variant.encoding));
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodedVariant,
                         testing::Values(Variant{"jpeg_colour", QImage::Format_RGB32, "JPG", 90},
                                         Variant{"jpeg_low_quality", QImage::Format_RGB32, "JPG", 20},
                                         Variant{"jpeg_grey", QImage::Format_Grayscale8, "JPG", 75},
                                         Variant{"png_alpha", QImage::Format_ARGB32, "PNG", -1},
                                         Variant{"png_opaque", QImage::Format_RGB32, "PNG", -1},
                                         Variant{"png_palette", QImage::Format_Indexed8, "PNG", -1},
                                         Variant{"png_grey", QImage::Format_Grayscale8, "PNG", -1},
                                         Variant{"png_16_bit", QImage::Format_RGBA64, "PNG", -1}),
                         [](const testing::TestParamInfo<Variant>& param) {
                             return std::string(param.param.name);
                         });

TEST(ImageDecoding, BrokenBytesGiveANullPicture) {
    const QByteArray png = Encoded(Sample(QSize(20, 20)), "PNG");
    const QByteArray jpeg = Encoded(Sample(QSize(20, 20)).convertToFormat(QImage::Format_RGB32), "JPG");
    // In order: a valid PNG signature followed by junk, half a PNG, the start of a JPEG followed
    // by junk, and the JPEG start bytes alone.
    for (const QByteArray& broken : {png.left(8) + QByteArray(40, 'x'), png.left(png.size() / 2),
                                     jpeg.left(3) + QByteArray(40, 'x'), QByteArray("\xFF\xD8\xFF", 3)})
        EXPECT_TRUE(DecodeImage(Bytes(broken)).isNull()) << broken.size();
}

// A header may claim any size: the decoders keep to the limit Qt's readers keep to.
TEST(ImageDecoding, PicturesPastTheAllocationLimitAreRefused) {
    // The limit is shared by the whole process, so it has to be put back for the tests that run
    // later.
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // MiB: 600 x 600 pixels take 1.4
    const QImage big = Sample(QSize(600, 600));
    const QByteArray png = Encoded(big, "PNG");
    const QByteArray jpeg = Encoded(big.convertToFormat(QImage::Format_RGB32), "JPG");
    EXPECT_TRUE(DecodeImage(Bytes(png)).isNull());
    EXPECT_TRUE(DecodeImage(Bytes(jpeg)).isNull());
    QImageReader::setAllocationLimit(saved);
    // The same bytes decode once the limit is back, which shows that the size was refused and not
    // the content.
    EXPECT_EQ(DecodeImage(Bytes(png)).size(), QSize(600, 600));
    EXPECT_EQ(DecodeImage(Bytes(jpeg)).size(), QSize(600, 600));
}

// A cut JPEG still shows what arrived, and the rest in the library's grey: as Qt's reader shows it.
TEST(ImageDecoding, CutJpegShowsWhatArrivedAsQtDoes) {
    const QByteArray jpeg = Encoded(Sample(QSize(64, 64)).convertToFormat(QImage::Format_RGB32), "JPG", 90);
    // Two thirds of the file keeps the headers and part of the scan data, enough to know the full
    // 64 x 64 size.
    const QByteArray cut = jpeg.left(jpeg.size() * 2 / 3);
    const QImage ours = Decoded(cut);
    ASSERT_EQ(ours.size(), QSize(64, 64));
    EXPECT_EQ(ours, ReadByQt(cut, "JPG"));
}

} // namespace
