#pragma once

#include "Bitmap.h"
#include "DrawingModes.h"
#include "Font.h"
#include "Geometry.h"
#include "GraphicsPath.h"
#include "Pen.h"
#include "SolidBrush.h"
#include "StringFormat.h"

#include <string_view>

// A drawing target: a window, a printer page or a picture. Coordinates are floats in the target's units
// (pixels on screen, hundredths of an inch on paper), x to the right, y downwards. Line coordinates name
// pixel centres, so a 1-unit pen on an integer coordinate covers exactly one row or column of pixels.
// Results are not reported: a call that cannot draw leaves the picture without that element.
class Graphics {
public:
    virtual ~Graphics() = default;

    [[nodiscard]] virtual SmoothingMode GetSmoothingMode() const = 0;
    // HighQuality: later lines, arcs and fills are anti-aliased; None: they are not.
    virtual void SetSmoothingMode(SmoothingMode mode) = 0;
    [[nodiscard]] virtual InterpolationMode GetInterpolationMode() const = 0;
    // HighQualityBilinear: stretched images are scaled smoothly.
    virtual void SetInterpolationMode(InterpolationMode mode) = 0;

    virtual void DrawLine(const Pen& pen, float x1, float y1, float x2, float y2) = 0;
    virtual void DrawLineI(const Pen& pen, int x1, int y1, int x2, int y2) = 0;
    // An arc of the ellipse inscribed in `box`; degrees, clockwise from the positive x axis (y down).
    virtual void DrawArc(const Pen& pen, const RectF& box, float startAngle, float sweepAngle) = 0;

    virtual void FillRectangle(const SolidBrush& brush, const RectF& rect) = 0;
    virtual void FillRectangleI(const SolidBrush& brush, int x, int y, int width, int height) = 0;
    // The ellipse inscribed in `box`.
    virtual void FillEllipse(const SolidBrush& brush, const RectF& box) = 0;
    // The area inside the figure, alternate rule.
    virtual void FillPath(const SolidBrush& brush, const GraphicsPath& path) = 0;

    // The text laid out in `layout` by `format`; nothing when the font is unusable.
    virtual void DrawString(std::u16string_view text, const Font& font, const RectF& layout,
                            const StringFormat& format, const SolidBrush& brush) = 0;
    // The bounding box of the text as DrawString lays it out with a default format and no size limit;
    // 0 x 0 when the font is unusable.
    [[nodiscard]] virtual SizeF MeasureString(std::u16string_view text, const Font& font) = 0;
    // How far a line of the font reaches below its baseline; 0 when the font is unusable. Bottom-aligned
    // texts of two sizes share a baseline when the smaller one's box ends higher by the difference.
    [[nodiscard]] virtual float MeasureDescent(const Font& font) = 0;

    // At the picture's own pixel size.
    virtual void DrawImage(const Bitmap& image, int x, int y) = 0;
    // Scaled into the rectangle.
    virtual void DrawImageRect(const Bitmap& image, int x, int y, int width, int height) = 0;

protected:
    Graphics() = default;
    Graphics(const Graphics&) = default;
    Graphics& operator=(const Graphics&) = default;
};
