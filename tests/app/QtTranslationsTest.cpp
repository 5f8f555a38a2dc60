#include "app/qt/QtTranslations.h"

#include "support/TempDir.h"

#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The type a file dialog shows for a folder under a locale.
QString FolderType(const QLocale& locale, const std::filesystem::path& folder) {
    QLocale::setDefault(locale);
    const QtTranslations translations;
    const QAbstractFileIconProvider icons;
    const QString type = icons.type(QFileInfo(QString::fromStdString(folder.string())));
    QLocale::setDefault(QLocale::c());
    return type;
}

// Qt's Russian catalogue leaves the file dialog's «Folder» in English: the program's own texts fill it in,
// and only for Russian.
TEST(QtTranslations, TheFileDialogNamesAFolderInRussian) {
    const TempDir dir;
    EXPECT_EQ(FolderType(QLocale(QLocale::Russian, QLocale::Russia), dir.Path()), QStringLiteral("Папка"));
    EXPECT_EQ(FolderType(QLocale(QLocale::English, QLocale::UnitedStates), dir.Path()),
              QStringLiteral("Folder"));
    EXPECT_EQ(FolderType(QLocale::c(), dir.Path()), QStringLiteral("Folder"));
}

} // namespace
