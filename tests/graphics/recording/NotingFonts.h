#pragma once

#include "RecordingFonts.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The recording fonts, noting what each font was made as. Fonts made for one paint are gone when it returns
// and a later font may take the same address, so `made` holds the latest font at each address and `sizes`
// every size in the order the fonts were made.
class NotingFonts final : public FontFactory {
public:
    [[nodiscard]] bool HasFamily(std::string_view family) const override { return fonts.HasFamily(family); }
    [[nodiscard]] std::optional<std::string> GenericSansSerif() const override {
        return fonts.GenericSansSerif();
    }
    [[nodiscard]] std::unique_ptr<Font> CreateFont(std::string_view family,
                                                   float emSizePoints) const override {
        auto font = fonts.CreateFont(family, emSizePoints);
        made[font.get()] = {std::string(family), emSizePoints};
        sizes.push_back(emSizePoints);
        return font;
    }

    [[nodiscard]] bool MadeSize(float emSizePoints) const {
        return std::find(sizes.begin(), sizes.end(), emSizePoints) != sizes.end();
    }

    RecordingFonts fonts;
    mutable std::map<const Font*, std::pair<std::string, float>> made;
    mutable std::vector<float> sizes;
};
