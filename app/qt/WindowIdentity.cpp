#include "WindowIdentity.h"

#include "ProductInfo.h"
#include "graphics/qt/QtImageDecoder.h"
#include "graphics/qt/QtResourceProvider.h"
#include "resources/PictureResources.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <system_error>

QIcon AppIcon() {
    QIcon icon;
    for (const int size : tarvelo::kAppIconSizes) {
        if (size > tarvelo::kWindowIconMaxSize)
            continue;
        const QString path = QString::fromLatin1(tarvelo::kAppIconPrefix.data(),
                                                 static_cast<qsizetype>(tarvelo::kAppIconPrefix.size())) +
                             QString::number(size);
        if (const auto bytes = ReadResource(path))
            icon.addPixmap(QPixmap::fromImage(DecodeImage(*bytes)));
    }
    return icon;
}

QUrl LogoLink() {
    if (const QString site = QStringLiteral(TARVELO_WEBSITE); !site.isEmpty())
        return QUrl(site);
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path guide =
        executable.parent_path().parent_path() / "share" / "doc" / "tarvelo" / "README.ru.md";
    return QUrl::fromLocalFile(QString::fromStdString(guide.string()));
}
