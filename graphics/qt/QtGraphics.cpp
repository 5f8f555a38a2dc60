#include "QtGraphics.h"

#include "QtBitmap.h"
#include "QtFont.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Line coordinates name pixel centres; Qt's pixel i spans i..i + 1.
constexpr qreal STROKE_OFFSET = 0.5;

QColor ToQColor(ARGB c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c), AlphaOf(c));
}

QRectF ToQRect(const RectF& r) {
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

QRectF StrokeBox(const RectF& r) {
    return QRectF(r.X + STROKE_OFFSET, r.Y + STROKE_OFFSET, r.Width, r.Height);
}

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

bool IsEmpty(const RectF& r) {
    return !(r.Width > 0) || !(r.Height > 0);
}

Qt::Alignment HorizontalAlignment(StringAlignment a) {
    switch (a) {
    case StringAlignment::Center:
        return Qt::AlignHCenter;
    case StringAlignment::Far:
        return Qt::AlignRight;
    case StringAlignment::Near:
        break;
    }
    return Qt::AlignLeft;
}

Qt::Alignment VerticalAlignment(StringAlignment a) {
    switch (a) {
    case StringAlignment::Center:
        return Qt::AlignVCenter;
    case StringAlignment::Far:
        return Qt::AlignBottom;
    case StringAlignment::Near:
        break;
    }
    return Qt::AlignTop;
}

bool IsWhole(qreal v) {
    return v == std::floor(v);
}

// An axis-aligned line as the rectangle fill with the same pixels: when it covers whole device pixels (with
// or without smoothing), or when it is one pixel wide, unsmoothed and unscaled (both round its edges to the
// nearest pixel). Qt would rasterize the stroke as one span per row and hand tall batches of them to its
// thread pool, whose wake-ups cost far more than blending one pixel each.
std::optional<QRectF> LineAsRect(const QPainter& painter, const QPointF& from, const QPointF& to,
                                 qreal width) {
    if (from.x() != to.x() && from.y() != to.y())
        return std::nullopt;
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale)
        return std::nullopt;
    // A square cap reaches half the width past each end.
    const qreal half = width / 2;
    const QRectF rect = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
    if (width == 1 && device.type() <= QTransform::TxTranslate &&
        !painter.testRenderHint(QPainter::Antialiasing))
        return rect;
    const QRectF pixels = device.mapRect(rect);
    if (!IsWhole(pixels.left()) || !IsWhole(pixels.top()) || !IsWhole(pixels.right()) ||
        !IsWhole(pixels.bottom()))
        return std::nullopt;
    return rect;
}

// Qt blends a translucent fill of 96 rows or more on its thread pool. For a line one or two pixels wide the
// hand-over costs far more than the blending, so a tall one is filled in bands below that height.
void FillInBands(QPainter& painter, const QRectF& rect, const QColor& color) {
    constexpr qreal BAND_ROWS = 64;
    const qreal rowsPerUnit = painter.deviceTransform().m22();
    if (color.alpha() == 255 || rect.height() * rowsPerUnit < 2 * BAND_ROWS) {
        painter.fillRect(rect, color);
        return;
    }
    const qreal band = BAND_ROWS / rowsPerUnit;
    for (qreal top = rect.top(); top < rect.bottom(); top += band)
        painter.fillRect(QRectF(rect.left(), top, rect.width(), std::min(band, rect.bottom() - top)), color);
}

// Our angles run clockwise on screen, Qt's counter-clockwise.
void AddArc(QPainterPath& path, const RectF& box, float startAngle, float sweepAngle, bool first) {
    const QRectF rect = ToQRect(box);
    if (first)
        path.arcMoveTo(rect, -startAngle);
    path.arcTo(rect, -startAngle, -sweepAngle);
}

} // namespace

double ScreenUnitsPerInch(const QPaintDevice& device) {
    return device.logicalDpiY();
}

QtGraphics::QtGraphics(QPainter& painter, double unitsPerInch)
    : m_painter(painter), m_state(painter), m_fontScale(unitsPerInch / painter.device()->logicalDpiY()) {
    SetSmoothingMode(m_smoothing);
    SetInterpolationMode(m_interpolation);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtGraphics::SetSmoothingMode(SmoothingMode mode) {
    m_smoothing = mode;
    const bool antiAliased = mode == SmoothingMode::HighQuality || mode == SmoothingMode::AntiAlias;
    m_painter.setRenderHint(QPainter::Antialiasing, antiAliased);
}

void QtGraphics::SetInterpolationMode(InterpolationMode mode) {
    m_interpolation = mode;
    const bool smooth = mode != InterpolationMode::NearestNeighbor;
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void QtGraphics::UsePen(const Pen& pen) {
    // A square cap reaches half the width past each end, so a line covers both of its end pixels.
    m_painter.setPen(QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
}

void QtGraphics::DrawLine(const Pen& pen, float x1, float y1, float x2, float y2) {
    if (!(pen.width > 0))
        return;
    const QPointF from(x1 + STROKE_OFFSET, y1 + STROKE_OFFSET);
    const QPointF to(x2 + STROKE_OFFSET, y2 + STROKE_OFFSET);
    if (const auto rect = LineAsRect(m_painter, from, to, pen.width)) {
        const bool smooth = m_painter.testRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        FillInBands(m_painter, *rect, ToQColor(pen.color));
        m_painter.setRenderHint(QPainter::Antialiasing, smooth);
        return;
    }
    UsePen(pen);
    m_painter.drawLine(from, to);
}

void QtGraphics::DrawLineI(const Pen& pen, int x1, int y1, int x2, int y2) {
    DrawLine(pen, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
             static_cast<float>(y2));
}

void QtGraphics::DrawArc(const Pen& pen, const RectF& box, float startAngle, float sweepAngle) {
    if (!(pen.width > 0) || IsEmpty(box))
        return;
    UsePen(pen);
    QPainterPath path;
    const QRectF rect = StrokeBox(box);
    path.arcMoveTo(rect, -startAngle);
    path.arcTo(rect, -startAngle, -sweepAngle);
    m_painter.drawPath(path);
}

void QtGraphics::FillRectangle(const SolidBrush& brush, const RectF& rect) {
    if (IsEmpty(rect))
        return;
    m_painter.fillRect(ToQRect(rect), ToQColor(brush.color));
}

void QtGraphics::FillRectangleI(const SolidBrush& brush, int x, int y, int width, int height) {
    FillRectangle(brush, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)});
}

void QtGraphics::FillEllipse(const SolidBrush& brush, const RectF& box) {
    if (IsEmpty(box))
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ToQColor(brush.color));
    m_painter.drawEllipse(ToQRect(box));
}

void QtGraphics::FillPath(const SolidBrush& brush, const GraphicsPath& path) {
    QPainterPath figure;
    // Setting the fill rule gives the path its first element, a move to the origin: a figure that opens
    // with a line moves to the line's start instead.
    figure.setFillRule(Qt::OddEvenFill);
    bool started = false;
    for (const PathSegment& segment : path.Segments()) {
        if (const auto* line = std::get_if<PathLine>(&segment)) {
            const QPointF from(line->from.X, line->from.Y);
            if (!std::exchange(started, true))
                figure.moveTo(from);
            else
                figure.lineTo(from);
            figure.lineTo(line->to.X, line->to.Y);
            continue;
        }
        const auto& arc = std::get<PathArc>(segment);
        // A degenerate arc adds nothing; its neighbours join with a straight line.
        if (!IsEmpty(arc.box))
            AddArc(figure, arc.box, arc.startAngle, arc.sweepAngle, !std::exchange(started, true));
    }
    if (path.IsClosed())
        figure.closeSubpath();
    m_painter.fillPath(figure, ToQColor(brush.color));
}

QFont QtGraphics::TargetFont(const Font& font) const {
    const auto* qtFont = dynamic_cast<const QtFont*>(&font);
    QFont target = qtFont ? qtFont->GetQFont() : QFont(QString::fromStdString(font.Family()));
    if (qtFont == nullptr || m_fontScale != 1.0)
        target.setPointSizeF(font.EmSizePoints() * m_fontScale);
    return target;
}

void QtGraphics::DrawString(std::u16string_view text, const Font& font, const RectF& layout,
                            const StringFormat& format, const SolidBrush& brush) {
    if (!font.IsUsable() || text.empty())
        return;
    const QFont target = TargetFont(font);
    const QRectF rect = ToQRect(layout);
    const Qt::Alignment alignment =
        HorizontalAlignment(format.alignment) | VerticalAlignment(format.lineAlignment);
    QString qtext = ToQString(text);
    int flags = static_cast<int>(alignment);
    if (format.flags & STRING_FORMAT_NO_WRAP) {
        flags |= Qt::TextSingleLine;
        if (format.trimming == StringTrimming::EllipsisCharacter) {
            const QFontMetricsF metrics(target, m_painter.device());
            qtext = metrics.elidedText(qtext, Qt::ElideRight, rect.width(), flags);
        }
    } else {
        flags |= Qt::TextWordWrap;
    }
    // Setting a font makes the painter look its engine up again; the same font keeps the one it has.
    if (m_painter.font() != target)
        m_painter.setFont(target);
    m_painter.setPen(ToQColor(brush.color));
    m_painter.drawText(rect, flags, qtext);
}

SizeF QtGraphics::MeasureString(std::u16string_view text, const Font& font) {
    if (!font.IsUsable())
        return {};
    const QFontMetricsF metrics(TargetFont(font), m_painter.device());
    const QSizeF size = metrics.size(0, ToQString(text));
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

float QtGraphics::MeasureDescent(const Font& font) {
    if (!font.IsUsable())
        return 0;
    return static_cast<float>(QFontMetricsF(TargetFont(font), m_painter.device()).descent());
}

void QtGraphics::DrawImage(const Bitmap& image, int x, int y) {
    DrawImageRect(image, x, y, static_cast<int>(image.Width()), static_cast<int>(image.Height()));
}

void QtGraphics::DrawImageRect(const Bitmap& image, int x, int y, int width, int height) {
    const auto* bitmap = dynamic_cast<const QtBitmap*>(&image);
    if (bitmap == nullptr || bitmap->GetQImage().isNull() || width <= 0 || height <= 0)
        return;
    m_painter.drawImage(QRectF(x, y, width, height), bitmap->GetQImage());
}
