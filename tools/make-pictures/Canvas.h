#pragma once

#include <QImage>
#include <QString>

// A transparent 8-bit RGBA picture to draw on.
QImage MakeCanvas(int width, int height);

// Writes a PNG with its alpha channel; false when the file cannot be written.
bool SavePng(const QImage& image, const QString& path);

// Writes a baseline (non-progressive) JPEG; false when the file cannot be written.
bool SaveBaselineJpeg(const QImage& image, const QString& path, int quality);
