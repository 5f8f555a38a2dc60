#include "QtFontFactory.h"

#include "QtFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <cmath>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The family the text engine actually uses for a requested name (fontconfig substitutes aliases).
QString MatchedFamily(const QString& family) {
    QFont font(family);
    return QFontInfo(font).family();
}

// What the engine falls back to for a name it does not know at all.
const QString& UnknownFamilyMatch() {
    static const QString match = MatchedFamily(QStringLiteral("Tarvelo-No-Such-Family-0d5c"));
    return match;
}

} // namespace

bool QtFontFactory::HasFamily(std::string_view family) const {
    if (const auto known = m_installed.find(family); known != m_installed.end())
        return known->second;
    const QString name = ToQString(family);
    bool installed = false;
    if (!name.isEmpty()) {
        // An alias such as "Arial" counts when fontconfig maps it to a font of its own choosing rather than
        // to the default every unknown name gets.
        const QString& matched = Resolved(family);
        installed = QFontDatabase::hasFamily(name) ||
                    (QFontDatabase::hasFamily(matched) && matched != UnknownFamilyMatch());
    }
    m_installed.emplace(std::string(family), installed);
    return installed;
}

std::optional<std::string> QtFontFactory::GenericSansSerif() const {
    // Obtained once and kept for the life of the program.
    static const std::optional<std::string> generic = []() -> std::optional<std::string> {
        QFont font;
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QStringLiteral("sans-serif"));
        const QString family = QFontInfo(font).family();
        if (family.isEmpty() || !QFontDatabase::hasFamily(family))
            return std::nullopt;
        return family.toStdString();
    }();
    return generic;
}

std::unique_ptr<Font> QtFontFactory::CreateFont(std::string_view family, float emSizePoints) const {
    if (!std::isfinite(emSizePoints) || emSizePoints <= 0)
        return nullptr;
    const QString& matched = Resolved(family);
    if (matched.isEmpty())
        return nullptr;
    QFont font(matched);
    font.setPointSizeF(emSizePoints);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return std::make_unique<QtFont>(font, matched.toStdString(), emSizePoints);
}

const QString& QtFontFactory::Resolved(std::string_view family) const {
    if (const auto found = m_resolved.find(family); found != m_resolved.end())
        return found->second;
    QFont font(ToQString(family));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return m_resolved.emplace(std::string(family), QFontInfo(font).family()).first->second;
}
