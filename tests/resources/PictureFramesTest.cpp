#include "PictureSupport.h"

#include <QColor>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

constexpr int kTolerance = 3; // rounding when anti-aliased edges are unpremultiplied
constexpr int kSolidAlpha = 0x80;

// Frames of a strip, row by row, left to right, as the program cuts them.
std::vector<QImage> Frames(const char* file, int frameWidth, int frameHeight) {
    const QImage strip = LoadStraight(PictureFile(file));
    std::vector<QImage> frames;
    for (int y = 0; y + frameHeight <= strip.height(); y += frameHeight) {
        for (int x = 0; x + frameWidth <= strip.width(); x += frameWidth) {
            frames.push_back(strip.copy(x, y, frameWidth, frameHeight));
        }
    }
    return frames;
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

template <typename Predicate>
int CountPixels(const QImage& image, Predicate predicate) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += predicate(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Solid(QRgb px) {
    return qAlpha(px) >= kSolidAlpha;
}

std::vector<int> AlphaMask(const QImage& image) {
    std::vector<int> mask;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            mask.push_back(qAlpha(image.pixel(x, y)));
        }
    }
    return mask;
}

// What a frame must be drawn in: one ink only, or neutral greys only; and colours it must contain.
struct FrameCase {
    const char* name;
    const char* file;
    int frameWidth;
    int frameHeight;
    int index;
    std::optional<QRgb> onlyInk;
    bool onlyGreys;
    std::array<QRgb, 2> mustContain; // 0: none
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kGlyph = 16;
constexpr QRgb kNone = 0;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kLightGrey = 0xB3B3B3;
constexpr QRgb kSheetBlue = 0x80B3FF;
constexpr QRgb kWeekendRed = 0xFF8080;
constexpr QRgb kLogoBlue = 0x2A7FFF;
constexpr QRgb kWhite = 0xFFFFFF;

const std::array kFrameCases{
    FrameCase{"MinimiseGrey", "caption-glyphs.png", kGlyph, kGlyph, 0, kGrey, false, {kNone, kNone}},
    FrameCase{"MaximiseGrey", "caption-glyphs.png", kGlyph, kGlyph, 1, kGrey, false, {kNone, kNone}},
    FrameCase{"RestoreGrey", "caption-glyphs.png", kGlyph, kGlyph, 2, kGrey, false, {kNone, kNone}},
    FrameCase{"CloseGrey", "caption-glyphs.png", kGlyph, kGlyph, 3, kGrey, false, {kNone, kNone}},
    FrameCase{"GripGrey", "caption-glyphs.png", kGlyph, kGlyph, 4, kGrey, false, {kNone, kNone}},
    FrameCase{"MinimiseBlack", "caption-glyphs.png", kGlyph, kGlyph, 5, kBlack, false, {kNone, kNone}},
    FrameCase{"MaximiseBlack", "caption-glyphs.png", kGlyph, kGlyph, 6, kBlack, false, {kNone, kNone}},
    FrameCase{"RestoreBlack", "caption-glyphs.png", kGlyph, kGlyph, 7, kBlack, false, {kNone, kNone}},
    FrameCase{"CloseBlack", "caption-glyphs.png", kGlyph, kGlyph, 8, kBlack, false, {kNone, kNone}},
    FrameCase{"GripBlack", "caption-glyphs.png", kGlyph, kGlyph, 9, kBlack, false, {kNone, kNone}},
    FrameCase{"PrinterNormal", "printer.png", 18, 18, 0, kLightGrey, false, {kNone, kNone}},
    FrameCase{"PrinterHover", "printer.png", 18, 18, 1, kGrey, false, {kNone, kNone}},
    FrameCase{"TabCalendarColour", "tab-icons.png", 32, 24, 0, {}, false, {kSheetBlue, kWeekendRed}},
    FrameCase{"TabDayColour", "tab-icons.png", 32, 24, 1, {}, false, {kSheetBlue, kWhite}},
    FrameCase{"TabCalendarGrey", "tab-icons.png", 32, 24, 2, {}, true, {kLightGrey, kNone}},
    FrameCase{"TabDayGrey", "tab-icons.png", 32, 24, 3, {}, true, {kLightGrey, kNone}},
    FrameCase{"Logo", "logo.png", 100, 18, 0, {}, false, {kLogoBlue, kWhite}},
    FrameCase{"Icon16", "app-icon-16.png", 16, 16, 0, {}, false, {kLogoBlue, kWeekendRed}},
    FrameCase{"Icon32", "app-icon-32.png", 32, 32, 0, {}, false, {kLogoBlue, kWeekendRed}},
    FrameCase{"Icon48", "app-icon-48.png", 48, 48, 0, {}, false, {kLogoBlue, kWeekendRed}},
    FrameCase{"Icon256", "app-icon-256.png", 256, 256, 0, {}, false, {kLogoBlue, kWeekendRed}},
};

class PictureFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(PictureFrameTest, IsDrawnInItsColoursOnATransparentGround) {
    const FrameCase& c = GetParam();
    const std::vector<QImage> frames = Frames(c.file, c.frameWidth, c.frameHeight);
    ASSERT_LT(static_cast<std::size_t>(c.index), frames.size());
    const QImage& frame = frames[static_cast<std::size_t>(c.index)];

    EXPECT_GT(CountPixels(frame, Solid), 0) << "empty frame";
    EXPECT_GT(CountPixels(frame, [](QRgb px) { return qAlpha(px) == 0; }), 0) << "no transparent ground";
    if (c.onlyInk) {
        const QRgb ink = *c.onlyInk;
        EXPECT_EQ(CountPixels(frame, [ink](QRgb px) { return Solid(px) && !Near(px, ink); }), 0);
    }
    if (c.onlyGreys) {
        EXPECT_EQ(
            CountPixels(frame,
                        [](QRgb px) { return Solid(px) && !Near(px, qRgb(qRed(px), qRed(px), qRed(px))); }),
            0);
    }
    for (QRgb colour : c.mustContain) {
        if (colour != kNone) {
            EXPECT_GT(
                CountPixels(frame, [colour](QRgb px) { return qAlpha(px) == 0xFF && Near(px, colour); }), 0)
                << "missing colour " << std::hex << colour;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFrameTest, testing::ValuesIn(kFrameCases),
                         [](const testing::TestParamInfo<FrameCase>& param) { return param.param.name; });

// The hover and inactive frames differ from their partners only in colour, so a state change never moves a
// shape.
struct SameShapeCase {
    const char* name;
    const char* file;
    int frameWidth;
    int frameHeight;
    int first;
    int second;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const SameShapeCase& c, std::ostream* os) {
    *os << c.name;
}

const std::array kSameShapeCases{
    SameShapeCase{"Minimise", "caption-glyphs.png", kGlyph, kGlyph, 0, 5},
    SameShapeCase{"Maximise", "caption-glyphs.png", kGlyph, kGlyph, 1, 6},
    SameShapeCase{"Restore", "caption-glyphs.png", kGlyph, kGlyph, 2, 7},
    SameShapeCase{"Close", "caption-glyphs.png", kGlyph, kGlyph, 3, 8},
    SameShapeCase{"Grip", "caption-glyphs.png", kGlyph, kGlyph, 4, 9},
    SameShapeCase{"Printer", "printer.png", 18, 18, 0, 1},
    SameShapeCase{"TabCalendar", "tab-icons.png", 32, 24, 0, 2},
    SameShapeCase{"TabDay", "tab-icons.png", 32, 24, 1, 3},
};

class FramePairTest : public testing::TestWithParam<SameShapeCase> {};

TEST_P(FramePairTest, HasTheSameShape) {
    const SameShapeCase& c = GetParam();
    const std::vector<QImage> frames = Frames(c.file, c.frameWidth, c.frameHeight);
    ASSERT_LT(static_cast<std::size_t>(std::max(c.first, c.second)), frames.size());
    EXPECT_EQ(AlphaMask(frames[static_cast<std::size_t>(c.first)]),
              AlphaMask(frames[static_cast<std::size_t>(c.second)]));
}

INSTANTIATE_TEST_SUITE_P(Pictures, FramePairTest, testing::ValuesIn(kSameShapeCases),
                         [](const testing::TestParamInfo<SameShapeCase>& param) { return param.param.name; });

TEST(CaptionGlyphs, FiveDistinctGlyphsPerRow) {
    const std::vector<QImage> frames = Frames("caption-glyphs.png", kGlyph, kGlyph);
    ASSERT_EQ(frames.size(), 10u);
    for (std::size_t a = 0; a < 5; ++a) {
        for (std::size_t b = a + 1; b < 5; ++b) {
            EXPECT_NE(AlphaMask(frames[a]), AlphaMask(frames[b])) << "glyphs " << a << " and " << b;
        }
    }
}

} // namespace
