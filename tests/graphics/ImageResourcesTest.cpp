/*
 * Exercises loading, cutting, clearing and drawing of picture resources without a real decoder or
 * screen. An in-memory resource store and a fake decoder are joined into one image source, which
 * the loading and cutting functions read from. Cut frames report the origin they were taken from,
 * so the order of cutting can be compared as plain coordinates. Drawing goes to a recording
 * surface, whose list of calls shows what was drawn or that nothing was.
 */
#include "graphics/ImageResources.h"

#include "recording/FakeImages.h"
#include "recording/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

// The resource text stands in for picture bytes: "80x32" decodes to a picture of that size, while
// text that names no size decodes to an empty one. The source is built from the two members above
// it, so it has to stay declared after them.
struct Pictures {
    Pictures() {
        resources.Add("PNG", IDR_PNG_GLYPHS, "80x32");
        resources.Add("PNG", 200, "50x20");
        resources.Add("PNG", 201, "not a picture");
        resources.Add("JPG", IDR_JPG_BACKGROUND, "400x320");
    }
    FakeResources resources;
    FakeDecoder decoder;
    ImageSource source{resources, decoder};
};

std::vector<std::pair<int, int>> Origins(const FrameList& list) {
    std::vector<std::pair<int, int>> origins;
    for (const auto& frame : list) {
        // The cast to a reference throws when a frame is not a fake bitmap, which fails the test.
        const auto& fake = dynamic_cast<const FakeBitmap&>(*frame);
        origins.emplace_back(fake.OriginX(), fake.OriginY());
    }
    return origins;
}

TEST(LoadImageResource, FoundPictureWithItsSize) {
    Pictures pictures;
    LoadedImage image;
    EXPECT_TRUE(LoadImageResource(pictures.source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, image));
    EXPECT_TRUE(image.bitmap);
    EXPECT_EQ(image.width, 400u);
    EXPECT_EQ(image.height, 320u);
}

TEST(LoadImageResource, MissingResourceEmptiesTheImage) {
    Pictures pictures;
    LoadedImage image;
    ASSERT_TRUE(LoadImageResource(pictures.source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_JPG, image));
    // The image still holds the picture loaded above, so the zeros below prove that a failed load
    // resets it.
    EXPECT_FALSE(LoadImageResource(pictures.source, 999, RESOURCE_TYPE_PNG, image));
    EXPECT_FALSE(image.bitmap);
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(image.height, 0u);
    // The type is part of the address.
    EXPECT_FALSE(LoadImageResource(pictures.source, IDR_JPG_BACKGROUND, RESOURCE_TYPE_PNG, image));
}

TEST(LoadImageResource, UndecodableBytesGiveAnEmptyPicture) {
    Pictures pictures;
    LoadedImage image;
    // True means that the resource was found, not that its bytes could be decoded.
    EXPECT_TRUE(LoadImageResource(pictures.source, 201, RESOURCE_TYPE_PNG, image));
    EXPECT_TRUE(image.bitmap);
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(image.height, 0u);
}

TEST(CutFrames, StripIsCutRowByRowLeftToRight) {
    Pictures pictures;
    FrameList list;
    // 80 / 16 = 5 columns and 32 / 16 = 2 rows give 10 frames.
    EXPECT_EQ(CutFrames(pictures.source, IDR_PNG_GLYPHS, 16, 16, list), 10u);
    const std::vector<std::pair<int, int>> expected{{0, 0},  {16, 0},  {32, 0},  {48, 0},  {64, 0},
                                                    {0, 16}, {16, 16}, {32, 16}, {48, 16}, {64, 16}};
    EXPECT_EQ(Origins(list), expected);
    for (const auto& frame : list)
        EXPECT_EQ(std::make_pair(frame->Width(), frame->Height()), std::make_pair(16u, 16u));
}

TEST(CutFrames, RemainderAtTheRightAndBottomIsDropped) {
    Pictures pictures;
    FrameList list;
    // 50 x 20 holds 3 columns with 2 pixels over and 1 row with 4 over.
    EXPECT_EQ(CutFrames(pictures.source, 200, 16, 16, list), 3u);
    EXPECT_EQ(Origins(list), (std::vector<std::pair<int, int>>{{0, 0}, {16, 0}, {32, 0}}));
}

TEST(CutFrames, CountIncludesFramesAlreadyInTheList) {
    Pictures pictures;
    FrameList list;
    CutFrames(pictures.source, 200, 25, 20, list);
    ASSERT_EQ(list.size(), 2u);
    // Two frames of 25 x 20 are already there and three of 16 x 16 join them.
    EXPECT_EQ(CutFrames(pictures.source, 200, 16, 16, list), 5u);
}

TEST(CutFrames, StripThatCannotBeLoadedAppendsNothing) {
    Pictures pictures;
    FrameList list;
    CutFrames(pictures.source, 200, 25, 20, list);
    EXPECT_EQ(CutFrames(pictures.source, 999, 16, 16, list), 2u);
    EXPECT_EQ(CutFrames(pictures.source, 201, 16, 16, list), 2u);
    // A zero frame width must be turned away before it is used as a divisor.
    EXPECT_EQ(CutFrames(pictures.source, 200, 0, 16, list), 2u);
    EXPECT_EQ(CutFrames(pictures.source, 200, 60, 16, list), 2u); // wider than the strip
}

TEST(ClearFrames, EmptiesTheList) {
    Pictures pictures;
    FrameList list = LoadGlyphFrames(pictures.source, 16, 16);
    ASSERT_EQ(list.size(), 10u);
    ClearFrames(list);
    EXPECT_TRUE(list.empty());
}

TEST(DrawFrame, DrawsTheFrameAtItsOwnSize) {
    Pictures pictures;
    const FrameList list = LoadGlyphFrames(pictures.source, 16, 16);
    RecordingGraphics graphics;
    DrawFrame(&graphics, list, 3, 7, 9);
    EXPECT_EQ(graphics.Only<ImageCall>(), (std::vector<ImageCall>{{list[3].get(), 7, 9, 16, 16}}));
}

TEST(DrawFrame, NothingPastTheEndOrWithoutGraphics) {
    Pictures pictures;
    FrameList list;
    // 50 / 12 gives 4 frames, so index 4 below is the first one past the end.
    CutFrames(pictures.source, 200, 12, 20, list);
    ASSERT_EQ(list.size(), 4u);
    RecordingGraphics graphics;
    DrawFrame(&graphics, list, 4, 0, 0);
    DrawFrame(&graphics, list, static_cast<std::size_t>(-1), 0, 0);
    DrawFrame(nullptr, list, 0, 0, 0);
    // A slot inside the list may be empty, and drawing it has to be a no-op too.
    list[1].reset();
    DrawFrame(&graphics, list, 1, 0, 0);
    EXPECT_TRUE(graphics.Calls().empty());
}

} // namespace
