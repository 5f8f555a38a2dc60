#include "RecordingGraphics.h"

void RecordingGraphics::SetSmoothingMode(SmoothingMode mode) {
    m_smoothing = mode;
    m_calls.emplace_back(SmoothingCall{mode});
}

void RecordingGraphics::SetInterpolationMode(InterpolationMode mode) {
    m_interpolation = mode;
    m_calls.emplace_back(InterpolationCall{mode});
}

void RecordingGraphics::DrawLine(const Pen& pen, float x1, float y1, float x2, float y2) {
    m_calls.emplace_back(LineCall{pen, {x1, y1}, {x2, y2}, m_smoothing});
}

void RecordingGraphics::DrawLineI(const Pen& pen, int x1, int y1, int x2, int y2) {
    DrawLine(pen, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
             static_cast<float>(y2));
}

void RecordingGraphics::DrawArc(const Pen& pen, const RectF& box, float startAngle, float sweepAngle) {
    m_calls.emplace_back(ArcCall{pen, box, startAngle, sweepAngle, m_smoothing});
}

void RecordingGraphics::FillRectangle(const SolidBrush& brush, const RectF& rect) {
    m_calls.emplace_back(FillRectCall{brush, rect, m_smoothing});
}

void RecordingGraphics::FillRectangleI(const SolidBrush& brush, int x, int y, int width, int height) {
    FillRectangle(brush, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)});
}

void RecordingGraphics::FillEllipse(const SolidBrush& brush, const RectF& box) {
    m_calls.emplace_back(FillEllipseCall{brush, box, m_smoothing});
}

void RecordingGraphics::FillPath(const SolidBrush& brush, const GraphicsPath& path) {
    m_calls.emplace_back(FillPathCall{brush, path, m_smoothing});
}

void RecordingGraphics::DrawString(std::u16string_view text, const Font& font, const RectF& layout,
                                   const StringFormat& format, const SolidBrush& brush) {
    m_calls.emplace_back(StringCall{std::u16string(text), &font, layout, format, brush});
}

SizeF RecordingGraphics::MeasureString(std::u16string_view text, const Font& font) {
    m_calls.emplace_back(MeasureCall{std::u16string(text), &font});
    if (!font.IsUsable())
        return {};
    const float em = font.EmSizePoints();
    return {static_cast<float>(text.size()) * MEASURE_ADVANCE * em, MEASURE_LINE * em};
}

float RecordingGraphics::MeasureDescent(const Font& font) {
    return font.IsUsable() ? MEASURE_DESCENT * font.EmSizePoints() : 0;
}

void RecordingGraphics::DrawImage(const Bitmap& image, int x, int y) {
    m_calls.emplace_back(
        ImageCall{&image, x, y, static_cast<int>(image.Width()), static_cast<int>(image.Height())});
}

void RecordingGraphics::DrawImageRect(const Bitmap& image, int x, int y, int width, int height) {
    m_calls.emplace_back(ImageCall{&image, x, y, width, height});
}
