/*
 * Records what the painter draws for a skinned window and compares the calls with expected lists.
 * Skin builds a complete look and four buttons, each test changes what it needs, and PaintSkin or
 * PaintSkinBackground draws into a RecordingGraphics. The order of calls matters, since later
 * layers cover earlier ones. Painting also writes the buttons' rectangles and must leave the
 * interpolation mode as it was.
 */
#include "skin/SkinPainter.h"

#include "recording/FakeImages.h"
#include "recording/RecordingFonts.h"
#include "recording/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 1000;
constexpr int H = 700;
constexpr ARGB FILL = 0xFFFEFE00;
constexpr ARGB EDGE = 0xFFAAAAAA;
constexpr ARGB TITLE = 0xFF6E6E6E;

// A window skinned as the main window is: fill, picture, 1-pixel grey edges, a title and 16 x 16 buttons.
struct Skin {
    Skin() {
        for (SkinButton* button : {&minimize, &maximize, &close, &grip}) {
            const FakeBitmap normal(16, 16);
            const FakeBitmap hovered(16, 16);
            // Only indexes 0 and 1 get an image, so every button starts in state 0 and a state
            // such as 4 has nothing to draw.
            SetButtonImage(*button, 0, &normal);
            SetButtonImage(*button, 1, &hovered);
        }
        look.fillBackground = true;
        look.backgroundColor = FILL;
        // The look points at this object's own members, as it does for the title font. A change to
        // background after construction is therefore seen by the painter, but a copied Skin would
        // still point into its source.
        look.backgroundImage = &background;
        look.borderColor = {EDGE, EDGE, EDGE, EDGE};
        look.borderWidth = {1, 1, 1, 1};
        look.title = u"Title";
        look.titleColor = TITLE;
        look.titleFont = &font;
    }
    // The painter works on the skin's own buttons through this value, so their rectangles can be
    // read from the skin after painting.
    CaptionButtons Buttons() { return {minimize, maximize, close, grip}; }
    // The state must be a valid index into images, because the subscript is not checked. Do not
    // call it for an absent button.
    const Bitmap* Shown(const SkinButton& button) const {
        return button.images[static_cast<std::size_t>(button.state)].get();
    }

    FakeBitmap background{400, 320};
    RecordedFont font{"Arial", 11};
    SkinButton minimize, maximize, close, grip;
    SkinLook look;
};

// An expected edge line in the skin's default pen, one pixel wide and without smoothing.
LineCall Line(int x1, int y1, int x2, int y2) {
    return LineCall{Pen{EDGE, 1},
                    {static_cast<float>(x1), static_cast<float>(y1)},
                    {static_cast<float>(x2), static_cast<float>(y2)},
                    SmoothingMode::None};
}

TEST(SkinPainter, PaintsEveryLayerInOrder) {
    Skin skin;
    RecordingGraphics graphics;
    PaintSkin(graphics, skin.look, skin.Buttons(), W, H);

    // The edges come in the order left, right, top, bottom, and the bottom line ends at W where
    // the top one ends at W - 1. Caption buttons are 24 apart, 16 wide with gaps of 8, and close
    // ends 10 from the right: 1000 - 26 + 16 = 990. The grip comes last and ends 2 pixels from the
    // right and bottom.
    const std::vector<RecordedCall> expected{
        FillRectCall{SolidBrush{FILL}, {0, 0, W, H}, SmoothingMode::None},
        InterpolationCall{InterpolationMode::HighQualityBilinear},
        // Stretched 4 pixels past the window whatever the picture's own size.
        ImageCall{&skin.background, 0, 0, W + 4, H + 4},
        InterpolationCall{InterpolationMode::Default},
        Line(0, 0, 0, H - 1),
        Line(W - 1, 0, W - 1, H - 1),
        Line(0, 0, W - 1, 0),
        Line(0, H - 1, W, H - 1),
        StringCall{u"Title",
                   &skin.font,
                   {100, 10, W - 200, 100},
                   StringFormat{StringAlignment::Center, StringAlignment::Near},
                   SolidBrush{TITLE}},
        ImageCall{skin.Shown(skin.minimize), W - 74, 10, 16, 16},
        ImageCall{skin.Shown(skin.maximize), W - 50, 10, 16, 16},
        ImageCall{skin.Shown(skin.close), W - 26, 10, 16, 16},
        ImageCall{skin.Shown(skin.grip), W - 18, H - 18, 16, 16},
    };
    EXPECT_EQ(graphics.Calls(), expected);
}

TEST(SkinPainter, AnOpaquePictureLeavesTheColourUnderItOut) {
    Skin skin;
    // The look still asks for a fill, but an opaque picture would cover it completely, so no
    // FillRectCall is expected.
    skin.background.opaque = true;
    RecordingGraphics graphics;
    PaintSkinBackground(graphics, skin.look, W, H);
    const std::vector<RecordedCall> expected{
        InterpolationCall{InterpolationMode::HighQualityBilinear},
        ImageCall{&skin.background, 0, 0, W + 4, H + 4},
        InterpolationCall{InterpolationMode::Default},
    };
    EXPECT_EQ(graphics.Calls(), expected);
}

TEST(SkinPainter, MaximisedHasNoEdgeLinesAndNoGripButItsButtons) {
    Skin skin;
    skin.look.maximized = true;
    RecordingGraphics graphics;
    PaintSkin(graphics, skin.look, skin.Buttons(), W, H);
    EXPECT_TRUE(graphics.Only<LineCall>().empty());
    const std::vector<ImageCall> images = graphics.Only<ImageCall>();
    ASSERT_EQ(images.size(), 4u); // the background and three caption buttons
    // Close is the last image drawn, which shows that the grip is the one left out.
    EXPECT_EQ(images.back().image, skin.Shown(skin.close));
}

TEST(SkinPainter, ButtonsAreDrawnInTheirCurrentLook) {
    Skin skin;
    skin.close.state = 1;
    RecordingGraphics graphics;
    PaintSkin(graphics, skin.look, skin.Buttons(), W, H);
    const std::vector<ImageCall> images = graphics.Only<ImageCall>();
    ASSERT_EQ(images.size(), 5u);
    // Index 0 is the background, then come minimise, maximise and close, so 3 is the close button
    // with its hovered image.
    EXPECT_EQ(images[3].image, skin.close.images[1].get());
}

TEST(SkinPainter, ButtonsWithoutStateOrImageOrPastTheLastImageAreNotDrawn) {
    Skin skin;
    skin.minimize = SkinButton{};
    // Set directly, so the button keeps its size of 16 and only the missing image can stop the
    // drawing. IsInButton still accepts state 10, so a button can be hit without being drawn.
    skin.maximize.state = 10;
    SetButtonState(skin.close, 4); // no image at index 4
    skin.grip.state = 11;
    RecordingGraphics graphics;
    PaintSkin(graphics, skin.look, skin.Buttons(), W, H);
    const std::vector<ImageCall> images = graphics.Only<ImageCall>();
    // Only the background is left, so none of the four buttons was drawn.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, &skin.background);
}

TEST(SkinPainter, OnlyWhatIsSetIsPainted) {
    Skin skin;
    skin.look.fillBackground = false;
    skin.look.backgroundImage = nullptr;
    skin.look.title = u"";
    // The second entry is the right edge. Its line stays at x = W - 1 even with a width of 3, and
    // the edges of zero width draw no line.
    skin.look.borderWidth = {0, 3, 0, 0};
    RecordingGraphics graphics;
    PaintSkin(graphics, skin.look, skin.Buttons(), W, H);
    EXPECT_TRUE(graphics.Only<FillRectCall>().empty());
    // Without a picture there is nothing to scale, so the mode is not touched.
    EXPECT_TRUE(graphics.Only<InterpolationCall>().empty());
    EXPECT_TRUE(graphics.Only<StringCall>().empty());
    const std::vector<LineCall> lines = graphics.Only<LineCall>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, (Pen{EDGE, 3}));
    EXPECT_EQ(lines[0].from, (PointF{W - 1, 0}));
}

TEST(SkinPainter, PutsTheInterpolationModeBack) {
    Skin skin;
    RecordingGraphics graphics;
    // A mode other than the default is needed here: a painter that reset to Default instead of
    // restoring would otherwise pass.
    graphics.SetInterpolationMode(InterpolationMode::NearestNeighbor);
    PaintSkin(graphics, skin.look, skin.Buttons(), W, H);
    EXPECT_EQ(graphics.GetInterpolationMode(), InterpolationMode::NearestNeighbor);
}

// The positions follow the size passed to the paint: close starts at 640 - 26 = 614, and the grip
// at 640 - 18 = 622 and 480 - 18 = 462. Hit tests need these rectangles, so a button must be laid
// out before it can be hit.
TEST(SkinPainter, LaysOutTheButtonsItDraws) {
    Skin skin;
    RecordingGraphics graphics;
    PaintSkin(graphics, skin.look, skin.Buttons(), 640, 480);
    EXPECT_EQ(ButtonRect(skin.close), (IntRect{614, 10, 630, 26}));
    EXPECT_EQ(ButtonRect(skin.grip), (IntRect{622, 462, 638, 478}));
}

} // namespace
