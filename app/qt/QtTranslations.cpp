#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* russian;
};

// The file type names of Qt's file icon provider, which its Russian catalogue leaves in English.
constexpr Text MISSING[] = {
    {"QAbstractFileIconProvider", "Folder", "Папка"},
    {"QAbstractFileIconProvider", "Drive", "Диск"},
    {"QAbstractFileIconProvider", "File", "Файл"},
    {"QAbstractFileIconProvider", "%1 File", "Файл %1"},
    {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
};

} // namespace

QtTranslations::QtTranslations() {
    // QTranslator removes itself from the application when it is destroyed.
    if (!m_translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(&m_translator);
    if (QLocale().language() == QLocale::Russian)
        QCoreApplication::installTranslator(&m_missing);
}

QString QtTranslations::MissingTexts::translate(const char* context, const char* sourceText,
                                                const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr)
        return {};
    for (const Text& text : MISSING) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.russian);
    }
    return {};
}
