#include "QtBitmap.h"

#include <QRect>

unsigned QtBitmap::Width() const {
    return static_cast<unsigned>(m_image.width());
}

unsigned QtBitmap::Height() const {
    return static_cast<unsigned>(m_image.height());
}

std::unique_ptr<Bitmap> QtBitmap::Clone() const {
    return std::make_unique<QtBitmap>(m_image.copy());
}

std::unique_ptr<Bitmap> QtBitmap::CloneArea(int x, int y, int width, int height) const {
    const QRect area(x, y, width, height);
    if (area.isEmpty() || !m_image.rect().contains(area))
        return nullptr;
    return std::make_unique<QtBitmap>(m_image.copy(area));
}
