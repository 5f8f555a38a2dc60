#include "TestWindow.h"
#include "graphics/DrawingModeGuard.h"
#include "graphics/qt/QtGraphics.h"
#include "skin/SkinPainter.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Every window of this test runs on a screen of two device pixels per pixel; the scale must be known
// before the application object is made, hence a static initialiser.
const bool HIDPI = qputenv("QT_SCALE_FACTOR", "2");
constexpr int SCALE = 2;

QRgb Rgb(ARGB colour) {
    return colour | 0xFF000000u;
}

class SkinRender : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HIDPI);
        window.show();
        Settle();
        image = Grab();
    }
    // The window painted whole, or only `area` of it, in device pixels.
    QImage Grab(const QRect& area = QRect(QPoint(0, 0), QSize(-1, -1))) {
        return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The device pixel at the top-left of window pixel (x, y).
    QRgb At(int x, int y) const { return image.pixel(x * SCALE, y * SCALE) | 0xFF000000u; }

    TestWindow window;
    QImage image;
};

TEST_F(SkinRender, ComposesAtTheScreensPixelDensity) {
    EXPECT_EQ(window.devicePixelRatioF(), SCALE);
    EXPECT_EQ(image.size(), QSize(600 * SCALE, 400 * SCALE));
    // The one-pixel edge line covers exactly two device pixels.
    EXPECT_EQ(image.pixel(0, 400) | 0xFF000000u, Rgb(SKIN_EDGE));
    EXPECT_EQ(image.pixel(1, 400) | 0xFF000000u, Rgb(SKIN_EDGE));
    EXPECT_EQ(image.pixel(2, 400) | 0xFF000000u, Rgb(SKIN_FILL));
}

TEST_F(SkinRender, ShowsBackgroundButtonsAndContent) {
    EXPECT_EQ(At(300, 200), Rgb(SKIN_FILL));
    EXPECT_EQ(At(599, 200), Rgb(SKIN_EDGE));
    EXPECT_EQ(At(300, 399), Rgb(SKIN_EDGE));
    EXPECT_EQ(At(581, 17), GLYPH_NORMAL);
    EXPECT_EQ(At(590, 390), GLYPH_NORMAL) << "size grip";
    EXPECT_EQ(At(2 + 100 + 5, 2 + 100 + 5), Rgb(SKIN_CONTENT));
}

TEST_F(SkinRender, TitleIsWrittenInTheTopBand) {
    int ink = 0;
    for (int y = 10 * SCALE; y < 40 * SCALE; ++y) {
        for (int x = 100 * SCALE; x < 500 * SCALE; ++x)
            ink += (image.pixel(x, y) | 0xFF000000u) != Rgb(SKIN_FILL) ? 1 : 0;
    }
    EXPECT_GT(ink, 0);
}

TEST_F(SkinRender, MaximisedWindowHasNoEdgeLinesNorGrip) {
    window.Maximize();
    Settle();
    const QImage maximised = Grab();
    const int w = window.width();
    const int h = window.height();
    EXPECT_EQ(maximised.pixel(0, 200) | 0xFF000000u, Rgb(SKIN_FILL));
    EXPECT_EQ(maximised.pixel((w - 10) * SCALE, (h - 10) * SCALE) | 0xFF000000u, Rgb(SKIN_FILL));
    EXPECT_EQ(maximised.pixel((w - 19) * SCALE, 17 * SCALE) | 0xFF000000u, GLYPH_NORMAL);
}

TEST_F(SkinRender, LookAndSizeChangesReachTheScreen) {
    constexpr ARGB OTHER = 0xFF20A040;
    window.SetBackgroundColor(OTHER);
    QImage changed = Grab();
    EXPECT_EQ(changed.pixel(300 * SCALE, 200 * SCALE) | 0xFF000000u, Rgb(OTHER));

    window.resize(500, 300);
    changed = Grab();
    EXPECT_EQ(changed.size(), QSize(500 * SCALE, 300 * SCALE));
    EXPECT_EQ(changed.pixel(499 * SCALE, 150 * SCALE) | 0xFF000000u, Rgb(SKIN_EDGE));
    EXPECT_EQ(changed.pixel(490 * SCALE, 290 * SCALE) | 0xFF000000u, GLYPH_NORMAL) << "grip moved along";

    window.SetFillBackground(false);
    changed = Grab();
    EXPECT_EQ(changed.pixel(300 * SCALE, 200 * SCALE) | 0xFF000000u,
              window.palette().color(QPalette::Window).rgb() | 0xFF000000u);
}

TEST_F(SkinRender, StretchedPictureLooksTheSameDrawnStraightOrFromTheKeptLayer) {
    // A picture with detail in both directions, so a different filter or offset would show.
    QImage picture(8, 6, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 40, (x + y) * 15));
    }
    window.SetBackgroundImage(LoadedImage{std::make_unique<QtBitmap>(picture), 8, 6});
    // The first whole paint of a look draws straight, the second keeps the layer, the third copies it.
    const QImage straight = Grab();
    const QImage layered = Grab();
    const QImage copied = Grab();
    EXPECT_EQ(straight, layered);
    EXPECT_EQ(straight, copied);
    // Parts repainted from the layer, and straight after a size change, match the whole straight paint.
    const QRect part(200, 150, 50, 40);
    const QImage expected = straight.copy(QRect(part.topLeft() * SCALE, part.size() * SCALE));
    EXPECT_EQ(Grab(part), expected) << "layer";
    window.resize(601, 400);
    window.grab();
    window.resize(600, 400);
    EXPECT_EQ(Grab(part), expected) << "straight";
}

TEST(SkinBackgroundRender, LeavingTheColourOutUnderAnOpaquePictureChangesNoPixel) {
    QImage detail(8, 6, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < detail.height(); ++y) {
        for (int x = 0; x < detail.width(); ++x)
            detail.setPixel(x, y, qRgb(x * 30, 255 - y * 40, (x + y) * 15));
    }
    const QtBitmap picture(detail);
    ASSERT_TRUE(picture.IsOpaque());
    SkinLook look;
    look.fillBackground = true;
    look.backgroundColor = SKIN_FILL;
    look.backgroundImage = &picture;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QSize size : {QSize(300, 200), QSize(301, 199)}) {
            // What the window looked like with the colour painted first.
            auto render = [&](bool colourFirst) {
                QImage image(size * static_cast<int>(ratio), QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::black);
                QPainter painter(&image);
                QtGraphics graphics(painter, 96);
                if (colourFirst) {
                    graphics.FillRectangleI(SolidBrush{SKIN_FILL}, 0, 0, size.width(), size.height());
                    const InterpolationModeGuard smooth(graphics, InterpolationMode::HighQualityBilinear);
                    graphics.DrawImageRect(picture, 0, 0, size.width() + SKIN_BACKGROUND_OVERSCAN,
                                           size.height() + SKIN_BACKGROUND_OVERSCAN);
                } else {
                    PaintSkinBackground(graphics, look, size.width(), size.height());
                }
                return image;
            };
            EXPECT_EQ(render(false), render(true)) << ratio << " " << size.width();
        }
    }
}

} // namespace
