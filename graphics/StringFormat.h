#pragma once

#include <cstdint>

enum class StringAlignment : int {
    Near = 0,
    Center = 1,
    Far = 2,
};

enum class StringTrimming : int {
    None = 0,
    Character = 1,
    Word = 2,
    EllipsisCharacter = 3,
    EllipsisWord = 4,
    EllipsisPath = 5,
};

// One line only; with EllipsisCharacter trimming, text that does not fit ends with "…".
inline constexpr std::uint32_t STRING_FORMAT_NO_WRAP = 0x1000;

// How DrawString places text in its layout rectangle. The defaults are a new format's: near/near, wrapping.
struct StringFormat {
    StringAlignment alignment = StringAlignment::Near;     // horizontal
    StringAlignment lineAlignment = StringAlignment::Near; // vertical
    std::uint32_t flags = 0;
    StringTrimming trimming = StringTrimming::Character;
    friend bool operator==(const StringFormat&, const StringFormat&) = default;
};
