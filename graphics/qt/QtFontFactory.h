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
    // Asking fontconfig whether a name is installed and which family it resolves to is the costly part of
    // making a font, and the answers do not change while the program runs: they are kept per name.
    [[nodiscard]] const QString& Resolved(std::string_view family) const;

    mutable std::map<std::string, QString, std::less<>> m_resolved;
    mutable std::map<std::string, bool, std::less<>> m_installed;
};
