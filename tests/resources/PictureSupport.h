#pragma once

#include <QImage>
#include <QString>

// The committed picture files, by name, as the tests read them.
inline QString PictureFile(const char* name) {
    return QStringLiteral(TARVELO_SOURCE_DIR "/resources/pictures/") + QString::fromLatin1(name);
}

// Straight (not premultiplied) ARGB, so colours of anti-aliased pixels compare as drawn.
inline QImage LoadStraight(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}
