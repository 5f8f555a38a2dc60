#pragma once

#include "CellStyle.h"
#include "Geometry.h"
#include "Graphics.h"
#include "SolidBrush.h"

#include <string_view>

// The styled box, in the fixed order background, grid, border, text. An empty text draws no text.
// `fallbackFont` draws the text when the style has no font; it stays the caller's.
void DrawCell(Graphics& graphics, const RectF& rect, const CellStyle& style, std::u16string_view text = {});
void DrawCellEx(Graphics& graphics, const RectF& rect, const CellStyle& style, std::u16string_view text,
                const Font* fallbackFont);

// The single steps of DrawCellEx, also used on their own.
void DrawCellText(Graphics& graphics, const RectF& rect, const CellStyle& style, std::u16string_view text,
                  const Font* fallbackFont);
// Not anti-aliased. Horizontal lines stop at X + Width - 1, vertical ones run to Y + Height.
void DrawCellGrid(Graphics& graphics, const RectF& rect, const CellGrid& grid);
// Lines on the outermost pixel rows and columns inside the rectangle; a corner arc is drawn by the vertical
// side when it exists, else by the horizontal one. Anti-aliased only when a corner is rounded.
void DrawCellBorder(Graphics& graphics, const RectF& rect, const CellBorder& border);
// FILL_RECT only, rounded by the four radii given (top-left, top-right, bottom-right, bottom-left).
void FillCell(Graphics& graphics, const RectF& rect, const CellFill& fill, float radiusTopLeft,
              float radiusTopRight, float radiusBottomRight, float radiusBottomLeft);
// FILL_RECT rounded by the fill's own radius, or FILL_CIRCLE centred in the rectangle.
void FillCellShape(Graphics& graphics, const RectF& rect, const CellFill& fill);
// The full rectangle X..X + Width, Y..Y + Height.
void FillRectF(Graphics& graphics, const RectF& rect, const SolidBrush& brush);
