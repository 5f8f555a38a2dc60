#pragma once

#include <QColor>

// The colours the pictures are drawn in; the program's header and skin expect exactly these.
namespace palette {

inline constexpr QRgb kGlyphGrey = 0xFF808080;
inline constexpr QRgb kGlyphBlack = 0xFF000000;
inline constexpr QRgb kPrinterLight = 0xFFB3B3B3;
inline constexpr QRgb kPrinterDark = 0xFF808080;
inline constexpr QRgb kLogoBlue = 0xFF2A7FFF;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kSheetBlue = 0xFF80B3FF;
inline constexpr QRgb kWeekendRed = 0xFFFF8080;
inline constexpr QRgb kInactiveGrey = 0xFFB3B3B3;
// Shades around the named colours, for details the named ones alone would lose.
inline constexpr QRgb kInactiveDark = 0xFF999999;
inline constexpr QRgb kInactiveLight = 0xFFDDDDDD;
inline constexpr QRgb kClockHands = 0xFF505050;
inline constexpr QRgb kIconGrid = 0xFFB8D2FF;
inline constexpr QRgb kIconRing = 0xFF1A4FA0;

} // namespace palette
