/*
 * Loads pictures from the program's resources, cuts strips into equal frames and draws single
 * frames. Bytes go from the provider through the decoder into a LoadedImage; CutFrames turns areas
 * of such a temporary strip into bitmaps of their own. Failures show as false, an unchanged list
 * or nothing drawn.
 */
#include "ImageResources.h"

bool LoadImageResource(const ImageSource& source, std::uint16_t id, std::string_view type,
                       LoadedImage& image) {
    // Clearing first means that a failed load leaves no earlier picture or size behind.
    image = LoadedImage{};
    const std::optional<std::vector<std::byte>> bytes = source.resources.Find(type, id);
    if (!bytes || bytes->empty())
        return false;
    image.bitmap = source.decoder.Decode(*bytes);
    if (!image.bitmap)
        return false;
    image.width = image.bitmap->Width();
    image.height = image.bitmap->Height();
    return true;
}

std::size_t CutFrames(const ImageSource& source, std::uint16_t id, int frameWidth, int frameHeight,
                      FrameList& list) {
    LoadedImage strip;
    // A frame size of 0 would divide by zero below, and a negative one would become a huge
    // unsigned value.
    if (!LoadImageResource(source, id, RESOURCE_TYPE_PNG, strip) || frameWidth <= 0 || frameHeight <= 0)
        return list.size();
    // Integer division keeps whole frames only: an 80 x 32 strip with 16 x 16 frames gives 2 rows
    // of 5, so index 5 starts the second row.
    const auto rows = static_cast<int>(strip.height / static_cast<unsigned>(frameHeight));
    const auto columns = static_cast<int>(strip.width / static_cast<unsigned>(frameWidth));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (auto frame =
                    strip.bitmap->CloneArea(c * frameWidth, r * frameHeight, frameWidth, frameHeight))
                list.push_back(std::move(frame));
        }
    }
    return list.size();
}

void ClearFrames(FrameList& list) {
    list.clear();
}

FrameList LoadGlyphFrames(const ImageSource& source, int frameWidth, int frameHeight) {
    FrameList list;
    CutFrames(source, IDR_PNG_GLYPHS, frameWidth, frameHeight, list);
    return list;
}

void DrawFrame(Graphics* graphics, const FrameList& list, std::size_t index, int x, int y) {
    if (graphics == nullptr || index >= list.size() || !list[index])
        return;
    const Bitmap& frame = *list[index];
    graphics->DrawImageRect(frame, x, y, static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
}
