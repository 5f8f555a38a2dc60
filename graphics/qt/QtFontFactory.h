#pragma once

#include "graphics/FontFactory.h"

// Fonts through Qt's font database (fontconfig on Linux, which maps "Arial" to Liberation Sans).
// Needs a QGuiApplication.
class QtFontFactory final : public FontFactory {
public:
    [[nodiscard]] bool HasFamily(std::string_view family) const override;
    [[nodiscard]] std::optional<std::string> GenericSansSerif() const override;
    [[nodiscard]] std::unique_ptr<Font> CreateFont(std::string_view family,
                                                   float emSizePoints) const override;
};
