#pragma once

#include <cstdint>

// A colour written 0xAARRGGBB, alpha in the top byte (0xFF opaque).
using ARGB = std::uint32_t;

[[nodiscard]] constexpr std::uint8_t AlphaOf(ARGB c) {
    return static_cast<std::uint8_t>(c >> 24);
}
[[nodiscard]] constexpr std::uint8_t RedOf(ARGB c) {
    return static_cast<std::uint8_t>(c >> 16);
}
[[nodiscard]] constexpr std::uint8_t GreenOf(ARGB c) {
    return static_cast<std::uint8_t>(c >> 8);
}
[[nodiscard]] constexpr std::uint8_t BlueOf(ARGB c) {
    return static_cast<std::uint8_t>(c);
}
