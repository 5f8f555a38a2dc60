/*
 * Runs the resource functions with the real Qt decoder, first on strips made here and then on the
 * pictures built into the program. The first half encodes a strip of known colours to PNG, serves
 * it from memory and checks the cut frames by colour and position. The second half reads through
 * the Qt resource provider, after the picture resources have been initialised, and checks sizes,
 * frame counts and colours. Colour checks look at fully opaque pixels, which leaves out soft
 * edges. Two further concerns are that no image plugin gets loaded and that opacity is detected
 * correctly.
 */
#include "Canvas.h"
#include "PictureResources.h"
#include "graphics/ImageResources.h"
#include "graphics/qt/QtBitmap.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"

#include <QBuffer>
#include <QColor>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>

namespace {

// One distinct colour per frame, so a frame cut from the wrong place or in the wrong order is
// recognised by its pixels.
constexpr QRgb FRAME_COLOURS[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
// Differs from the frame colours, so a cut that strays into the leftover columns or rows shows up.
constexpr QRgb REMAINDER = 0xFFFFFF00;

// Resources held in memory as PNG bytes.
class PngResources final : public ResourceProvider {
public:
    // Encodes losslessly, so the exact colours survive the round trip. Adding an id again replaces
    // its bytes.
    void Add(std::uint16_t id, const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const auto* first = reinterpret_cast<const std::byte*>(bytes.constData());
        // The bytes are copied because the array they come from ends with this function.
        m_items[id] = std::vector<std::byte>(first, first + bytes.size());
    }
    [[nodiscard]] std::optional<std::vector<std::byte>> Find(std::string_view type,
                                                             std::uint16_t id) const override {
        // The map is keyed by id alone and the type is checked separately: a known id asked for
        // under another type counts as missing.
        const auto found = m_items.find(id);
        if (type != RESOURCE_TYPE_PNG || found == m_items.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::uint16_t, std::vector<std::byte>> m_items;
};

// 50 x 20: three 16 x 16 frames in a row, with two columns and four rows of remainder.
QImage Strip() {
    QImage strip(50, 20, QImage::Format_ARGB32);
    strip.fill(REMAINDER);
    // Frames take columns 0 to 47 and rows 0 to 15; columns 48 and 49 and rows 16 to 19 keep the
    // remainder colour.
    for (int c = 0; c < 3; ++c) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                strip.setPixel(c * 16 + x, y, FRAME_COLOURS[c]);
        }
    }
    return strip;
}

// The index must be below the list's size and its slot filled, since neither is checked here. The
// cast throws if the frame is not a Qt bitmap.
const QImage& FrameImage(const FrameList& list, std::size_t index) {
    return dynamic_cast<const QtBitmap&>(*list[index]).GetQImage();
}

// Fully opaque pixels of a frame, as straight ARGB.
std::vector<QColor> InkOf(const QImage& frame) {
    std::vector<QColor> ink;
    const QImage straight = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            // Translucent pixels are skipped: premultiplied storage rounds their colours, so they
            // would not compare cleanly with the expected ones.
            if (qAlpha(straight.pixel(x, y)) == 0xFF)
                ink.emplace_back(straight.pixel(x, y));
        }
    }
    return ink;
}

// The source is initialised from the provider and the decoder, which is why it is declared last.
struct DecodedStrip : testing::Test {
    DecodedStrip() { resources.Add(200, Strip()); }
    PngResources resources;
    QtImageDecoder decoder;
    ImageSource source{resources, decoder};
};

TEST_F(DecodedStrip, CutsTheWholeFramesInOrder) {
    FrameList list;
    EXPECT_EQ(CutFrames(source, 200, 16, 16, list), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const QImage& frame = FrameImage(list, i);
        EXPECT_EQ(frame.size(), QSize(16, 16));
        for (const QColor& colour : InkOf(frame))
            EXPECT_EQ(colour.rgba(), FRAME_COLOURS[i]) << i;
    }
}

TEST_F(DecodedStrip, DrawFrameDrawsExactlyTheFrameAtItsPoint) {
    FrameList list;
    CutFrames(source, 200, 16, 16, list);
    const QImage image = Paint(40, 40, [&](Graphics& g) {
        DrawFrame(&g, list, 1, 5, 7);
        // Index 3 is one past the last frame. Had it drawn something, the bounds below would reach
        // up to (0, 0).
        DrawFrame(&g, list, 3, 0, 0);
    });
    EXPECT_EQ(InkBounds(image), QRect(5, 7, 16, 16));
    EXPECT_EQ(image.pixel(5, 7), FRAME_COLOURS[1]);
    // The frame's last pixel: 5 + 15 = 20 and 7 + 15 = 22.
    EXPECT_EQ(image.pixel(20, 22), FRAME_COLOURS[1]);
}

TEST_F(DecodedStrip, UndecodableBytesGiveAnEmptyPicture) {
    const std::byte junk[] = {std::byte{1}, std::byte{2}, std::byte{3}};
    const auto bitmap = decoder.Decode(junk);
    // The decoder returns an object even for junk. Callers tell the failure by its zero size, and
    // cutting an area out of it gives null.
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 0u);
    EXPECT_EQ(bitmap->Height(), 0u);
    EXPECT_EQ(bitmap->CloneArea(0, 0, 1, 1), nullptr);
}

TEST_F(DecodedStrip, PicturesOfOtherFormatsAreStillRecognised) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    const auto bitmap = decoder.Decode(std::as_bytes(std::span(bmp.constData(), bmp.size())));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 3u);
    EXPECT_EQ(bitmap->Height(), 2u);
}

// --- the program's own pictures ---

struct ProgramPictures : testing::Test {
    // Runs before each test of the fixture, as GoogleTest builds a new fixture object every time,
    // so the call has to tolerate being repeated.
    ProgramPictures() { tarvelo::InitPictureResources(); }
    QtResourceProvider resources;
    QtImageDecoder decoder;
    ImageSource source{resources, decoder};
};

// Compares channel by channel and ignores alpha. With the default tolerance, 0x80 = 128 accepts
// values from 120 to 136.
bool NearColour(const QColor& colour, QRgb wanted, int tolerance = 8) {
    const QColor w(wanted);
    return std::abs(colour.red() - w.red()) <= tolerance &&
           std::abs(colour.green() - w.green()) <= tolerance &&
           std::abs(colour.blue() - w.blue()) <= tolerance;
}

TEST_F(ProgramPictures, BackgroundAndLogoLoadAtTheirSizes) {
    LoadedImage background;
    EXPECT_TRUE(LoadImageResource(source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, background));
    EXPECT_EQ(background.width, 400u);
    EXPECT_EQ(background.height, 320u);
    LoadedImage logo;
    EXPECT_TRUE(LoadImageResource(source, IDR_PNG_LOGO, RESOURCE_TYPE_PNG, logo));
    EXPECT_EQ(logo.width, 100u);
    EXPECT_EQ(logo.height, 18u);
}

// Searches Linux's list of the files mapped into this process for a part of a path. If the list
// cannot be opened, the loop is not entered and the answer is false.
bool Mapped(std::string_view library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(library) != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(ProgramPictures, AreReadWithoutAnyImagePlugin) {
    // A plugin loaded by an earlier test can stay mapped, and the final check would then blame
    // this one, so the test steps aside.
    if (Mapped("/imageformats/"))
        GTEST_SKIP() << "an earlier test of this process loaded one";
    LoadedImage background;
    LoadedImage logo;
    ASSERT_TRUE(LoadImageResource(source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, background));
    ASSERT_TRUE(LoadImageResource(source, IDR_PNG_LOGO, RESOURCE_TYPE_PNG, logo));
    // Each one costs the start-up a library load, its relocations and its set-up.
    EXPECT_FALSE(Mapped("/imageformats/"));
}

TEST_F(ProgramPictures, MissingIdGivesFalseAndNoSize) {
    LoadedImage image;
    // A successful load comes first, so that the failed one has something to clear.
    ASSERT_TRUE(LoadImageResource(source, IDR_PNG_LOGO, RESOURCE_TYPE_PNG, image));
    EXPECT_FALSE(LoadImageResource(source, 999, RESOURCE_TYPE_PNG, image));
    EXPECT_FALSE(image.bitmap);
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(image.height, 0u);
    EXPECT_FALSE(LoadImageResource(source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_PNG, image));
}

TEST_F(ProgramPictures, GlyphsAreTenFramesGreyRowThenBlackRow) {
    const FrameList glyphs = LoadGlyphFrames(source, 16, 16);
    ASSERT_EQ(glyphs.size(), 10u);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::vector<QColor> ink = InkOf(FrameImage(glyphs, i));
        // An empty frame would pass the colour loop without a single comparison.
        ASSERT_FALSE(ink.empty()) << i;
        // The first five frames are the upper row, in grey, and the other five are the lower row,
        // in black.
        for (const QColor& colour : ink)
            EXPECT_TRUE(NearColour(colour, i < 5 ? 0xFF808080 : 0xFF000000)) << i;
    }
    // Close: frame 3 grey and frame 8 black share one shape.
    const QImage greyClose = FrameImage(glyphs, 3).convertToFormat(QImage::Format_ARGB32);
    const QImage blackClose = FrameImage(glyphs, 8).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        // Only the alpha values are compared, because they carry the shape while the colours
        // differ by design.
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(qAlpha(greyClose.pixel(x, y)), qAlpha(blackClose.pixel(x, y))) << x << "," << y;
    }
    EXPECT_NE(FrameImage(glyphs, 3), FrameImage(glyphs, 0)); // not the minimise glyph
}

TEST_F(ProgramPictures, TabIconsAreCalendarDaySheetThenTheirGreyCopies) {
    FrameList tabs;
    EXPECT_EQ(CutFrames(source, IDR_PNG_TABS, 32, 24, tabs), 4u);
    const auto hasColour = [&](std::size_t frame, QRgb colour) {
        for (const QColor& c : InkOf(FrameImage(tabs, frame))) {
            if (NearColour(c, colour))
                return true;
        }
        return false;
    };
    // Grey means that neighbouring channels differ by at most 6, which leaves room for rounding. A
    // frame without opaque pixels would count as grey too.
    const auto isGrey = [&](std::size_t frame) {
        for (const QColor& c : InkOf(FrameImage(tabs, frame))) {
            if (std::abs(c.red() - c.green()) > 6 || std::abs(c.green() - c.blue()) > 6)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(hasColour(0, 0xFF80B3FF));
    EXPECT_TRUE(hasColour(0, 0xFFFF8080));
    EXPECT_FALSE(isGrey(1));
    EXPECT_TRUE(isGrey(2));
    EXPECT_TRUE(isGrey(3));
    EXPECT_TRUE(hasColour(2, 0xFFB3B3B3));
    // The grey copies have the shapes of the coloured frames.
    EXPECT_EQ(InkOf(FrameImage(tabs, 0)).size(), InkOf(FrameImage(tabs, 2)).size());
    EXPECT_EQ(InkOf(FrameImage(tabs, 1)).size(), InkOf(FrameImage(tabs, 3)).size());
    // The two icons have different counts, so the equalities above do tell one shape from another.
    EXPECT_NE(InkOf(FrameImage(tabs, 0)).size(), InkOf(FrameImage(tabs, 1)).size());
}

TEST_F(ProgramPictures, PrintButtonIsTwoFramesAndTheCountIncludesEarlierFrames) {
    FrameList list;
    EXPECT_EQ(CutFrames(source, IDR_PNG_PRINT, 18, 18, list), 2u);
    // 2 frames from before plus 4 new ones. After clearing, the same cut counts 4 again.
    EXPECT_EQ(CutFrames(source, IDR_PNG_TABS, 32, 24, list), 6u);
    ClearFrames(list);
    EXPECT_EQ(CutFrames(source, IDR_PNG_TABS, 32, 24, list), 4u);
}

TEST_F(ProgramPictures, DrawFrameDrawsATabIconAndNothingPastTheEnd) {
    FrameList tabs;
    CutFrames(source, IDR_PNG_TABS, 32, 24, tabs);
    const QImage past = Paint(40, 30, [&](Graphics& g) { DrawFrame(&g, tabs, 4, 0, 0); });
    EXPECT_TRUE(InkBounds(past).isEmpty());
    const QImage drawn = Paint(40, 30, [&](Graphics& g) { DrawFrame(&g, tabs, 0, 4, 3); });
    EXPECT_FALSE(InkBounds(drawn).isEmpty());
    // The frame may be transparent at its borders, so its ink has to lie within the 32 x 24 box at
    // (4, 3) but need not fill it.
    EXPECT_TRUE(QRect(4, 3, 32, 24).contains(InkBounds(drawn)));
}

} // namespace

namespace {

TEST(QtBitmapOpacity, OnlyPicturesWithoutAnyTranslucentPixelAreOpaque) {
    QImage noAlpha(4, 3, QImage::Format_RGB32);
    noAlpha.fill(Qt::red);
    QImage allOpaque(4, 3, QImage::Format_ARGB32_Premultiplied);
    allOpaque.fill(Qt::green);
    // QImage shares its pixels until one copy is written to, so the next line leaves allOpaque
    // unchanged.
    QImage oneTranslucent = allOpaque;
    // The hardest case to notice: the very last pixel of the 4 x 3 picture, with alpha 254, one
    // step below opaque. The format stores premultiplied values, so the colour is converted before
    // it is set.
    oneTranslucent.setPixel(3, 2, qPremultiply(qRgba(0, 255, 0, 254)));
    EXPECT_TRUE(QtBitmap(noAlpha).IsOpaque());
    EXPECT_TRUE(QtBitmap(allOpaque).IsOpaque());
    EXPECT_FALSE(QtBitmap(oneTranslucent).IsOpaque());
    EXPECT_FALSE(QtBitmap(QImage()).IsOpaque()) << "an undecoded picture draws nothing";
}

} // namespace
