#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

ARGB Scaled(ARGB color, double factor) {
    ARGB out = color & 0xFF000000U;
    for (const int shift : {16, 8, 0}) {
        const auto channel = static_cast<double>((color >> shift) & 0xFFU);
        out |= static_cast<ARGB>(std::lround(channel * factor)) << shift;
    }
    return out;
}

} // namespace

double RelativeLuminance(ARGB color) {
    return 0.2126 * Linear((color >> 16) & 0xFFU) + 0.7152 * Linear((color >> 8) & 0xFFU) +
           0.0722 * Linear(color & 0xFFU);
}

double ContrastRatio(ARGB a, ARGB b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ARGB DarkenedToContrast(ARGB color, ARGB background, double ratio) {
    constexpr int STEPS = 100;
    for (int step = 0; step <= STEPS; ++step) {
        const ARGB darker = Scaled(color, 1.0 - static_cast<double>(step) / STEPS);
        if (ContrastRatio(darker, background) >= ratio)
            return darker;
    }
    return color & 0xFF000000U;
}
