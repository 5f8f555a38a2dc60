#include "MakeFont.h"

namespace {

// What a font is when not even the generic family could give one: texts drawn with it are not painted.
class UnusableFont final : public Font {
public:
    explicit UnusableFont(float emSizePoints) : m_emSizePoints(emSizePoints) {}
    [[nodiscard]] const std::string& Family() const override { return m_family; }
    [[nodiscard]] float EmSizePoints() const override { return m_emSizePoints; }
    [[nodiscard]] bool IsUsable() const override { return false; }

private:
    std::string m_family;
    float m_emSizePoints;
};

} // namespace

std::unique_ptr<Font> MakeFont(const FontFactory& fonts, std::string_view familyName, float emSizePoints) {
    // The generic family is asked for only when the named one fails: finding it loads a font of its own.
    std::string family{familyName};
    if (!fonts.HasFamily(family)) {
        const std::optional<std::string> generic = fonts.GenericSansSerif();
        if (!generic)
            return std::make_unique<UnusableFont>(emSizePoints);
        family = *generic;
    }
    if (auto font = fonts.CreateFont(family, emSizePoints))
        return font;
    if (const std::optional<std::string> generic = fonts.GenericSansSerif()) {
        if (auto font = fonts.CreateFont(*generic, emSizePoints))
            return font;
    }
    return std::make_unique<UnusableFont>(emSizePoints);
}
