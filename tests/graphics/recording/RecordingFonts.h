#pragma once

#include "graphics/FontFactory.h"

#include <optional>
#include <set>
#include <string>

class RecordedFont final : public Font {
public:
    RecordedFont(std::string family, float emSizePoints)
        : m_family(std::move(family)), m_size(emSizePoints) {}
    [[nodiscard]] const std::string& Family() const override { return m_family; }
    [[nodiscard]] float EmSizePoints() const override { return m_size; }
    [[nodiscard]] bool IsUsable() const override { return true; }

private:
    std::string m_family;
    float m_size;
};

// Fonts of a made-up system: "Arial" and "Sans" installed, "Sans" the generic family. Fonts of a size of
// 0 or less, and of the families listed in `broken`, cannot be made.
class RecordingFonts final : public FontFactory {
public:
    [[nodiscard]] bool HasFamily(std::string_view family) const override {
        return installed.contains(std::string(family));
    }
    [[nodiscard]] std::optional<std::string> GenericSansSerif() const override {
        ++genericAsked;
        return generic;
    }
    [[nodiscard]] std::unique_ptr<Font> CreateFont(std::string_view family,
                                                   float emSizePoints) const override {
        if (emSizePoints <= 0 || broken.contains(std::string(family)) || !HasFamily(family))
            return nullptr;
        return std::make_unique<RecordedFont>(std::string(family), emSizePoints);
    }

    std::set<std::string> installed{"Arial", "Sans"};
    std::set<std::string> broken;
    std::optional<std::string> generic = "Sans";
    mutable int genericAsked = 0;
};
