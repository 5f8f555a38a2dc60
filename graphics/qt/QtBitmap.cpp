/*
 * Keeps a picture as a QImage and works out at construction whether it is fully opaque. Both clone
 * methods go through the same constructor, so a cut-out gets its own answer: an opaque corner of a
 * translucent ARGB32 strip counts as opaque.
 */
#include "QtBitmap.h"

#include <QRect>
#include <algorithm>
#include <span>

namespace {

bool AllOpaque(const QImage& image) {
    if (image.isNull())
        return false;
    if (!image.hasAlphaChannel())
        return true;
    // The decoder's pictures are 32-bit with alpha; other alpha formats are not worth the pixel walk.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)),
                            static_cast<std::size_t>(image.width()));
        // One pixel with alpha below 255 settles the answer and ends the walk.
        if (!std::all_of(row.begin(), row.end(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

// AllOpaque reads m_image, not the moved-from parameter; this relies on m_image being declared
// before m_opaque.
QtBitmap::QtBitmap(QImage image) : m_image(std::move(image)), m_opaque(AllOpaque(m_image)) {}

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
    // An area partly outside is refused, because QImage::copy would pad the missing part instead
    // of failing.
    if (area.isEmpty() || !m_image.rect().contains(area))
        return nullptr;
    return std::make_unique<QtBitmap>(m_image.copy(area));
}
