#pragma once

#include "graphics/Graphics.h"

#include <string>
#include <variant>
#include <vector>

// One recorded call each; drawing calls carry the smoothing mode in force when they were made.
struct SmoothingCall {
    SmoothingMode mode;
    friend bool operator==(const SmoothingCall&, const SmoothingCall&) = default;
};
struct InterpolationCall {
    InterpolationMode mode;
    friend bool operator==(const InterpolationCall&, const InterpolationCall&) = default;
};
struct LineCall {
    Pen pen;
    PointF from;
    PointF to;
    SmoothingMode smoothing;
    friend bool operator==(const LineCall&, const LineCall&) = default;
};
struct ArcCall {
    Pen pen;
    RectF box;
    float startAngle;
    float sweepAngle;
    SmoothingMode smoothing;
    friend bool operator==(const ArcCall&, const ArcCall&) = default;
};
struct FillRectCall {
    SolidBrush brush;
    RectF rect;
    SmoothingMode smoothing;
    friend bool operator==(const FillRectCall&, const FillRectCall&) = default;
};
struct FillEllipseCall {
    SolidBrush brush;
    RectF box;
    SmoothingMode smoothing;
    friend bool operator==(const FillEllipseCall&, const FillEllipseCall&) = default;
};
struct FillPathCall {
    SolidBrush brush;
    GraphicsPath path;
    SmoothingMode smoothing;
    friend bool operator==(const FillPathCall&, const FillPathCall&) = default;
};
struct StringCall {
    std::u16string text;
    const Font* font;
    RectF layout;
    StringFormat format;
    SolidBrush brush;
    friend bool operator==(const StringCall&, const StringCall&) = default;
};
struct MeasureCall {
    std::u16string text;
    const Font* font;
    friend bool operator==(const MeasureCall&, const MeasureCall&) = default;
};
struct ImageCall {
    const Bitmap* image;
    int x, y, width, height;
    friend bool operator==(const ImageCall&, const ImageCall&) = default;
};

using RecordedCall = std::variant<SmoothingCall, InterpolationCall, LineCall, ArcCall, FillRectCall,
                                  FillEllipseCall, FillPathCall, StringCall, MeasureCall, ImageCall>;

// A drawing surface that keeps every call, so tests can state coordinates and order exactly.
class RecordingGraphics final : public Graphics {
public:
    // Measured text: MEASURE_ADVANCE em per UTF-16 unit wide, MEASURE_LINE em high; the em is the size in
    // points.
    static constexpr float MEASURE_ADVANCE = 0.5f;
    static constexpr float MEASURE_LINE = 1.25f;
    static constexpr float MEASURE_DESCENT = 0.25f;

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
    // MEASURE_DESCENT em; recorded as nothing.
    [[nodiscard]] float MeasureDescent(const Font& font) override;
    void DrawImage(const Bitmap& image, int x, int y) override;
    void DrawImageRect(const Bitmap& image, int x, int y, int width, int height) override;

    [[nodiscard]] const std::vector<RecordedCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // The calls of one kind, in order.
    template <class Call>
    [[nodiscard]] std::vector<Call> Only() const {
        std::vector<Call> found;
        for (const RecordedCall& call : m_calls) {
            if (const auto* match = std::get_if<Call>(&call))
                found.push_back(*match);
        }
        return found;
    }

private:
    std::vector<RecordedCall> m_calls;
    SmoothingMode m_smoothing = SmoothingMode::None;
    InterpolationMode m_interpolation = InterpolationMode::Default;
};
