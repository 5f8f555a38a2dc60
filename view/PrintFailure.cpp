#include "PrintFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

QString PrintFailureReason(const QPrinter& printer) {
    const QString fileName = printer.outputFileName();
    if (fileName.isEmpty()) {
        const QString name = printer.printerName();
        return name.isEmpty() ? QStringLiteral("принтер не принял задание")
                              : QStringLiteral("принтер «%1» не принял задание").arg(name);
    }
    // The PDF engine keeps no reason of its own; the file's place tells it.
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    if (!folder.isDir())
        return QStringLiteral("папки «%1» нет").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.isDir())
        return QStringLiteral("«%1» — это папка, а не файл").arg(shown);
    if ((file.exists() && !file.isWritable()) || (!file.exists() && !folder.isWritable()))
        return QStringLiteral("нет прав на запись файла «%1»").arg(shown);
    return QStringLiteral("файл «%1» не удалось записать").arg(shown);
}
