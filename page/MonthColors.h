#pragma once

#include "graphics/Argb.h"

#include <array>
#include <string_view>

using MonthColorTable = std::array<ARGB, 12>;

// The month colours, January first, semi-transparent as the screen shows them.
inline constexpr MonthColorTable MONTH_COLORS = {0xC81A89DF, 0xC81AACDB, 0xC820BA41, 0xC87CCB4C,
                                                 0xC8F9CF46, 0xC8FDA438, 0xC8FD5721, 0xC8FD0F11,
                                                 0xC8FC4511, 0xC8E42E8F, 0xC8B537AC, 0xC8435FC5};

// Paper has no background to blend with: every colour opaque, channels unchanged.
[[nodiscard]] constexpr MonthColorTable OpaqueColors(MonthColorTable colors) {
    for (ARGB& color : colors)
        color = 0xFF000000U | (color & 0x00FFFFFFU);
    return colors;
}

inline constexpr std::array<std::u16string_view, 12> MONTH_TITLES = {
    u"ЯНВАРЬ", u"ФЕВРАЛЬ", u"МАРТ",     u"АПРЕЛЬ",  u"МАЙ",    u"ИЮНЬ",
    u"ИЮЛЬ",   u"АВГУСТ",  u"СЕНТЯБРЬ", u"ОКТЯБРЬ", u"НОЯБРЬ", u"ДЕКАБРЬ"};
