#pragma once

#include "graphics/Bitmap.h"

#include <QImage>

class QtBitmap final : public Bitmap {
public:
    explicit QtBitmap(QImage image) : m_image(std::move(image)) {}

    [[nodiscard]] unsigned Width() const override;
    [[nodiscard]] unsigned Height() const override;
    [[nodiscard]] std::unique_ptr<Bitmap> Clone() const override;
    [[nodiscard]] std::unique_ptr<Bitmap> CloneArea(int x, int y, int width, int height) const override;
    [[nodiscard]] const QImage& GetQImage() const { return m_image; }

private:
    QImage m_image;
};
