#pragma once

#include "graphics/FontFactory.h"

#include <QString>
#include <map>
#include <string>

// Fonts through Qt's font database (fontconfig on Linux, which maps "Arial" to Liberation Sans).
// Needs a QGuiApplication.
class QtFontFactory final : public FontFactory {
public:
    [[nodiscard]] bool HasFamily(std::string_view family) const override;
    [[nodiscard]] std::optional<std::string> GenericSansSerif() const override;
    [[nodiscard]] std::unique_ptr<Font> CreateFont(std::string_view family,
                                                   float emSizePoints) const override;

private:
    // Asking fontconfig which family a name resolves to is the costly part of making a font, and the
    // answer does not change while the program runs: it is kept per requested name.
    [[nodiscard]] const QString& Resolved(std::string_view family) const;

    mutable std::map<std::string, QString, std::less<>> m_resolved;
};
