#pragma once

// Numbered as the surface's callers know them; the program itself uses HighQuality and None only.
enum class SmoothingMode : int {
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2, // anti-aliased
    None = 3,        // not anti-aliased
    AntiAlias = 4,
};

enum class InterpolationMode : int {
    Default = 0,
    LowQuality = 1,
    HighQuality = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7,
};
