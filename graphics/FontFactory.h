#pragma once

#include "Font.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the text engine of a platform offers for making fonts; MakeFont adds the fallback rules on top.
class FontFactory {
public:
    virtual ~FontFactory() = default;

    // False when no family of that name is installed.
    [[nodiscard]] virtual bool HasFamily(std::string_view family) const = 0;
    // The system's generic sans-serif family; none when the system has no usable font at all.
    [[nodiscard]] virtual std::optional<std::string> GenericSansSerif() const = 0;
    // A regular font of an installed family; null when it cannot be made (for example a size of 0 or less).
    [[nodiscard]] virtual std::unique_ptr<Font> CreateFont(std::string_view family,
                                                           float emSizePoints) const = 0;

protected:
    FontFactory() = default;
    FontFactory(const FontFactory&) = default;
    FontFactory& operator=(const FontFactory&) = default;
};
