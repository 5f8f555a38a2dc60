#include "Blur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kPasses = 3;
constexpr int kChannels = 4;

// One box-blur pass along a line of pixels, clamping at both ends.
void BlurLine(QRgb* first, int count, int stride, int radius, std::vector<QRgb>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<std::size_t>(i)] = first[i * stride];
    }
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        std::array<int, kChannels> sum{};
        for (int k = -radius; k <= radius; ++k) {
            const QRgb px = scratch[static_cast<std::size_t>(std::clamp(i + k, 0, count - 1))];
            sum[0] += qAlpha(px);
            sum[1] += qRed(px);
            sum[2] += qGreen(px);
            sum[3] += qBlue(px);
        }
        first[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
    }
}

} // namespace

void SoftBlur(QImage& image, int radius) {
    const QImage::Format original = image.format();
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRgb> scratch;
    const int width = image.width();
    const int height = image.height();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int y = 0; y < height; ++y) {
            BlurLine(reinterpret_cast<QRgb*>(image.scanLine(y)), width, 1, radius, scratch);
        }
        auto* pixels = reinterpret_cast<QRgb*>(image.bits());
        const int stride = static_cast<int>(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)));
        for (int x = 0; x < width; ++x) {
            BlurLine(pixels + x, height, stride, radius, scratch);
        }
    }
    image = image.convertToFormat(original);
}
