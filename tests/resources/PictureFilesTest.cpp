#include "PictureResources.h"
#include "PictureSupport.h"

#include <QFile>
#include <QImageReader>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

struct PictureCase {
    const char* name; // the test's name
    const char* file;
    const char* resource;
    const char* format;
    int width;
    int height;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr std::array kPictures{
    PictureCase{"Background", "background.jpg", ":/JPG/130", "jpeg", 400, 320},
    PictureCase{"CaptionGlyphs", "caption-glyphs.png", ":/PNG/131", "png", 80, 32},
    PictureCase{"Printer", "printer.png", ":/PNG/132", "png", 18, 36},
    PictureCase{"Logo", "logo.png", ":/PNG/133", "png", 100, 18},
    PictureCase{"TabIcons", "tab-icons.png", ":/PNG/134", "png", 64, 48},
    PictureCase{"Icon16", "app-icon-16.png", ":/ICON/128/16", "png", 16, 16},
    PictureCase{"Icon32", "app-icon-32.png", ":/ICON/128/32", "png", 32, 32},
    PictureCase{"Icon48", "app-icon-48.png", ":/ICON/128/48", "png", 48, 48},
    PictureCase{"Icon64", "app-icon-64.png", ":/ICON/128/64", "png", 64, 64},
    PictureCase{"Icon128", "app-icon-128.png", ":/ICON/128/128", "png", 128, 128},
    PictureCase{"Icon256", "app-icon-256.png", ":/ICON/128/256", "png", 256, 256},
    PictureCase{"Icon512", "app-icon-512.png", ":/ICON/128/512", "png", 512, 512},
};

class PictureFileTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileTest, HasItsFormatAndSize) {
    const PictureCase& c = GetParam();
    QImageReader reader(PictureFile(c.file));
    EXPECT_EQ(reader.format().toStdString(), c.format);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    // Every PNG carries transparency; the background is opaque.
    EXPECT_EQ(image.hasAlphaChannel(), QByteArray(c.format) == "png");
}

TEST_P(PictureFileTest, IsCompiledInUnderItsResourcePath) {
    const PictureCase& c = GetParam();
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(c.resource)));
    const QImage compiled = LoadStraight(QString::fromLatin1(c.resource));
    const QImage committed = LoadStraight(PictureFile(c.file));
    ASSERT_FALSE(compiled.isNull());
    EXPECT_EQ(compiled, committed);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFileTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& param) { return param.param.name; });

// The frame-type markers of a JPEG up to its first scan: SOF0 (0xC0) is baseline, SOF2 (0xC2) progressive.
std::vector<unsigned char> FrameMarkers(const QByteArray& jpeg) {
    std::vector<unsigned char> markers;
    constexpr unsigned char kStartOfScan = 0xDA;
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == kStartOfScan) {
            break;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            markers.push_back(marker);
        }
        const int length =
            (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        at += 2 + length;
    }
    return markers;
}

TEST(BackgroundPicture, IsABaselineJpeg) {
    QFile file(PictureFile("background.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8"));
    EXPECT_EQ(FrameMarkers(bytes), std::vector<unsigned char>{0xC0});
}

TEST(AppIcon, EverySizeIsReachableFromTheListedPrefix) {
    for (int size : tarvelo::kAppIconSizes) {
        const QString path = QString::fromUtf8(tarvelo::kAppIconPrefix.data(),
                                               static_cast<qsizetype>(tarvelo::kAppIconPrefix.size())) +
                             QString::number(size);
        const QImage icon(path);
        EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
    }
}

TEST(PictureResources, ExplicitRegistrationKeepsThemReachable) {
    tarvelo::InitPictureResources();
    tarvelo::InitPictureResources();
    EXPECT_EQ(QImage(":/PNG/131").size(), QSize(80, 32));
}

} // namespace
