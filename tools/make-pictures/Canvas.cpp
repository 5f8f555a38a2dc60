#include "Canvas.h"

#include <QImageWriter>

QImage MakeCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool SavePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    return writer.write(image.convertToFormat(QImage::Format_ARGB32));
}

bool SaveBaselineJpeg(const QImage& image, const QString& path, int quality) {
    QImageWriter writer(path, "jpg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}
