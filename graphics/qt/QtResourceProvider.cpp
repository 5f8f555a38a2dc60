#include "QtResourceProvider.h"

#include <QByteArray>
#include <QFile>
#include <QString>

std::optional<std::vector<std::byte>> ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    const auto* first = reinterpret_cast<const std::byte*>(data.constData());
    return std::vector<std::byte>(first, first + data.size());
}

std::optional<std::vector<std::byte>> QtResourceProvider::Find(std::string_view type,
                                                               std::uint16_t id) const {
    return ReadResource(QStringLiteral(":/%1/%2")
                            .arg(QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size())))
                            .arg(id));
}
