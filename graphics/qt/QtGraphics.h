#pragma once

#include "PainterStateGuard.h"
#include "graphics/Graphics.h"

#include <QPainter>

class QPaintDevice;

// The drawing surface on an active QPainter. `unitsPerInch` is how many world units make an inch on the
// target: the device's logical DPI for a widget or a QImage (ScreenUnitsPerInch), 100 for a printer page
// whose painter is scaled to hundredths of an inch. Fonts get their em from it, whatever the painter's
// transform. The painter's state is put back when the surface is destroyed.
class QtGraphics final : public Graphics {
public:
    QtGraphics(QPainter& painter, double unitsPerInch);
    QtGraphics(const QtGraphics&) = delete;
    QtGraphics& operator=(const QtGraphics&) = delete;

    [[nodiscard]] SmoothingMode GetSmoothingMode() const override { return m_smoothing; }
    void SetSmoothingMode(SmoothingMode mode) override;
    [[nodiscard]] InterpolationMode GetInterpolationMode() const override { return m_interpolation; }
    void SetInterpolationMode(InterpolationMode mode) override;

    void DrawLine(const Pen& pen, float x1, float y1, float x2, float y2) override;
    void DrawLineI(const Pen& pen, int x1, int y1, int x2, int y2) override;
    void DrawArc(const Pen& pen, const RectF& box, float startAngle, float sweepAngle) override;
    void FillRectangle(const SolidBrush& brush, const RectF& rect) override;
    void FillRectangleI(const SolidBrush& brush, int x, int y, int width, int height) override;
    void FillEllipse(const SolidBrush& brush, const RectF& box) override;
    void FillPath(const SolidBrush& brush, const GraphicsPath& path) override;
    void DrawString(std::u16string_view text, const Font& font, const RectF& layout,
                    const StringFormat& format, const SolidBrush& brush) override;
    [[nodiscard]] SizeF MeasureString(std::u16string_view text, const Font& font) override;
    [[nodiscard]] float MeasureDescent(const Font& font) override;
    void DrawImage(const Bitmap& image, int x, int y) override;
    void DrawImageRect(const Bitmap& image, int x, int y, int width, int height) override;

private:
    // The font with its point size converted so that its em is size / 72 inch in world units.
    [[nodiscard]] QFont TargetFont(const Font& font) const;
    void UsePen(const Pen& pen);

    QPainter& m_painter;
    PainterStateGuard m_state;
    double m_fontScale; // unitsPerInch / the device's logical DPI
    SmoothingMode m_smoothing = SmoothingMode::None;
    InterpolationMode m_interpolation = InterpolationMode::Default;
};

// World units per inch of a painter drawing in device pixels on `device`: its logical DPI.
[[nodiscard]] double ScreenUnitsPerInch(const QPaintDevice& device);
// World units per inch of a printer page painted in hundredths of an inch.
inline constexpr double PAPER_UNITS_PER_INCH = 100.0;
