#pragma once

#include "Font.h"
#include "FontFactory.h"

#include <memory>
#include <string_view>

// A regular font in points. A family that is not installed, or a font that cannot be made from it, falls
// back to the generic sans-serif family; when even that gives nothing, the font is unusable. Never null.
[[nodiscard]] std::unique_ptr<Font> MakeFont(const FontFactory& fonts, std::string_view familyName,
                                             float emSizePoints);
