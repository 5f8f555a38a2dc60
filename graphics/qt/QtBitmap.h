/*
 * Holds a QImage behind the Bitmap interface. No method changes the pixels after construction, so
 * the opacity found then stays valid.
 */
#pragma once

#include "graphics/Bitmap.h"

#include <QImage>

class QtBitmap final : public Bitmap {
public:
    explicit QtBitmap(QImage image);

    [[nodiscard]] unsigned Width() const override;
    [[nodiscard]] unsigned Height() const override;
    [[nodiscard]] bool IsOpaque() const override { return m_opaque; }
    [[nodiscard]] std::unique_ptr<Bitmap> Clone() const override;
    [[nodiscard]] std::unique_ptr<Bitmap> CloneArea(int x, int y, int width, int height) const override;
    [[nodiscard]] const QImage& GetQImage() const { return m_image; }

private:
    QImage m_image;
    // False also for a null picture or an alpha format that is not examined.
    bool m_opaque; // found once: the pictures are small, the question comes on every paint
};
