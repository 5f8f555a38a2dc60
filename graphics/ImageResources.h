#pragma once

#include "FrameList.h"
#include "Graphics.h"
#include "ImageDecoder.h"
#include "LoadedImage.h"
#include "ResourceProvider.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view RESOURCE_TYPE_PNG = "PNG";
inline constexpr std::string_view RESOURCE_TYPE_JPG = "JPG";

inline constexpr std::uint16_t IDR_JPG_BACKGROUND = 130; // 400 x 320
inline constexpr std::uint16_t IDR_PNG_GLYPHS = 131;     // 80 x 32: caption-button glyphs, 16 x 16 frames
inline constexpr std::uint16_t IDR_PNG_PRINT = 132;      // 18 x 36: print button, 18 x 18 frames
inline constexpr std::uint16_t IDR_PNG_LOGO = 133;       // 100 x 18
inline constexpr std::uint16_t IDR_PNG_TABS = 134;       // 64 x 48: mode-tab icons, 32 x 24 frames

// Where pictures come from and how they are decoded.
struct ImageSource {
    const ResourceProvider& resources;
    const ImageDecoder& decoder;
};

// Replaces the image by the picture of resource (type, id); returns whether a bitmap was made.
// Bytes that do not decode still give a 0 x 0 bitmap.
bool LoadImageResource(const ImageSource& source, std::uint16_t id, std::string_view type,
                       LoadedImage& image);
// Appends the frames of "PNG" `id` (a remainder at the right or bottom is ignored) and returns the number
// of frames the list then holds, those already in it included.
std::size_t CutFrames(const ImageSource& source, std::uint16_t id, int frameWidth, int frameHeight,
                      FrameList& list);
void ClearFrames(FrameList& list);
// The caption-button glyphs.
[[nodiscard]] FrameList LoadGlyphFrames(const ImageSource& source, int frameWidth, int frameHeight);
// Frame `index` at its own pixel size with its top-left corner at (x, y); nothing when there is no such
// frame or no graphics.
void DrawFrame(Graphics* graphics, const FrameList& list, std::size_t index, int x, int y);
