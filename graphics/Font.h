#pragma once

#include <string>

// A regular font of a family at an em size in points. On a target the em is size / 72 inch in the
// target's units. Made by MakeFont through a FontFactory; an unusable font paints and measures nothing.
class Font {
public:
    virtual ~Font() = default;

    [[nodiscard]] virtual const std::string& Family() const = 0;
    [[nodiscard]] virtual float EmSizePoints() const = 0;
    [[nodiscard]] virtual bool IsUsable() const = 0;

protected:
    Font() = default;
    Font(const Font&) = default;
    Font& operator=(const Font&) = default;
};
