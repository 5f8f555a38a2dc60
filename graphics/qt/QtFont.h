#pragma once

#include "graphics/Font.h"

#include <QFont>
#include <string>

// A font of an installed family; `font` carries the size in points as on a target whose world unit is
// one pixel at the painter device's own resolution.
class QtFont final : public Font {
public:
    QtFont(const QFont& font, std::string family, float emSizePoints);

    [[nodiscard]] const std::string& Family() const override { return m_family; }
    [[nodiscard]] float EmSizePoints() const override { return m_emSizePoints; }
    [[nodiscard]] bool IsUsable() const override { return true; }
    [[nodiscard]] const QFont& GetQFont() const { return m_font; }

private:
    QFont m_font;
    std::string m_family;
    float m_emSizePoints;
};
