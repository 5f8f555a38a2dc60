#include "CellDrawing.h"

#include "DrawingModeGuard.h"
#include "RoundRectPath.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr float QUARTER = 90;
constexpr float START_TOP_LEFT = 180;
constexpr float START_TOP_RIGHT = 270;
constexpr float START_BOTTOM_RIGHT = 0;
constexpr float START_BOTTOM_LEFT = 90;

StringFormat FormatFor(std::uint16_t flags) {
    StringFormat format;
    if (flags & CELL_TEXT_HCENTER)
        format.alignment = StringAlignment::Center;
    if (flags & CELL_TEXT_RIGHT)
        format.alignment = StringAlignment::Far;
    if (flags & CELL_TEXT_VCENTER)
        format.lineAlignment = StringAlignment::Center;
    if (flags & CELL_TEXT_BOTTOM)
        format.lineAlignment = StringAlignment::Far;
    if (flags & CELL_TEXT_NOWRAP) {
        format.flags = STRING_FORMAT_NO_WRAP;
        format.trimming = StringTrimming::EllipsisCharacter;
    }
    return format;
}

// Corner arcs of a border: boxes of twice the radius in the corners of X..R, Y..B.
struct BorderCorners {
    float x, y, right, bottom;
    float tl, tr, br, bl;

    [[nodiscard]] RectF TopLeft() const { return {x, y, 2 * tl, 2 * tl}; }
    [[nodiscard]] RectF TopRight() const { return {right - 2 * tr, y, 2 * tr, 2 * tr}; }
    [[nodiscard]] RectF BottomRight() const { return {right - 2 * br, bottom - 2 * br, 2 * br, 2 * br}; }
    [[nodiscard]] RectF BottomLeft() const { return {x, bottom - 2 * bl, 2 * bl, 2 * bl}; }
};

// A quarter circle in a corner's box, from its start angle clockwise.
struct CornerArc {
    RectF box;
    float start = 0;
};

// One side of a border: the arc it starts with, its straight part and the arcs it ends with, in drawing
// order; a corner arc a side does not draw is none.
struct BorderSide {
    ARGB color = 0;
    std::uint16_t width = 0;
    std::optional<CornerArc> lead;
    std::array<float, 4> line{}; // x1, y1, x2, y2
    std::array<std::optional<CornerArc>, 2> trail;
};

void DrawBorderSide(Graphics& graphics, const BorderSide& side) {
    if (side.width == 0)
        return;
    const Pen pen{side.color, static_cast<float>(side.width)};
    const auto arc = [&](const std::optional<CornerArc>& corner) {
        if (corner)
            graphics.DrawArc(pen, corner->box, corner->start, QUARTER);
    };
    arc(side.lead);
    graphics.DrawLine(pen, side.line[0], side.line[1], side.line[2], side.line[3]);
    for (const auto& corner : side.trail)
        arc(corner);
}

} // namespace

void FillRectF(Graphics& graphics, const RectF& rect, const SolidBrush& brush) {
    graphics.FillRectangle(brush, rect);
}

void FillCell(Graphics& graphics, const RectF& rect, const CellFill& fill, float radiusTopLeft,
              float radiusTopRight, float radiusBottomRight, float radiusBottomLeft) {
    if (fill.kind != FILL_RECT)
        return;
    const SolidBrush brush{fill.color};
    const bool square =
        radiusTopLeft == 0 && radiusTopRight == 0 && radiusBottomRight == 0 && radiusBottomLeft == 0;
    if (square) {
        const SmoothingModeGuard smoothing(graphics, SmoothingMode::None);
        FillRectF(graphics, rect, brush);
        return;
    }
    const SmoothingModeGuard smoothing(graphics, SmoothingMode::HighQuality);
    graphics.FillPath(
        brush, MakeRoundRectPath4(rect, radiusTopLeft, radiusTopRight, radiusBottomRight, radiusBottomLeft));
}

void FillCellShape(Graphics& graphics, const RectF& rect, const CellFill& fill) {
    if (fill.kind == FILL_NONE)
        return;
    const SolidBrush brush{fill.color};
    const auto radius = static_cast<float>(fill.radius);
    if (fill.kind == FILL_RECT && fill.radius == 0) {
        const SmoothingModeGuard smoothing(graphics, SmoothingMode::None);
        FillRectF(graphics, rect, brush);
    } else if (fill.kind == FILL_RECT) {
        const SmoothingModeGuard smoothing(graphics, SmoothingMode::HighQuality);
        graphics.FillPath(brush, MakeRoundRectPath(rect, radius));
    } else if (fill.kind == FILL_CIRCLE) {
        const SmoothingModeGuard smoothing(graphics, SmoothingMode::HighQuality);
        graphics.FillEllipse(brush, {rect.X + rect.Width * 0.5f - radius,
                                     rect.Y + rect.Height * 0.5f - radius, 2 * radius, 2 * radius});
    }
}

void DrawCellGrid(Graphics& graphics, const RectF& rect, const CellGrid& grid) {
    if (grid.mode == 0)
        return;
    const Pen pen{grid.color, static_cast<float>(grid.penWidth)};
    const SmoothingModeGuard smoothing(graphics, SmoothingMode::None);
    const float right = rect.X + rect.Width - 1;
    const float bottom = rect.Y + rect.Height;
    if ((grid.mode & GRID_ROWS) && grid.rows > 1) {
        const float step = rect.Height / static_cast<float>(grid.rows);
        for (int i = 1; i < grid.rows; ++i) {
            const float y = rect.Y + static_cast<float>(i) * step;
            graphics.DrawLine(pen, rect.X, y, right, y);
        }
    }
    if ((grid.mode & GRID_COLUMNS) && grid.columns > 1) {
        const float step = rect.Width / static_cast<float>(grid.columns);
        for (int j = 1; j < grid.columns; ++j) {
            const float x = rect.X + static_cast<float>(j) * step;
            graphics.DrawLine(pen, x, rect.Y, x, bottom);
        }
    }
    if (grid.mode == GRID_ALL) {
        graphics.DrawLine(pen, rect.X, rect.Y, right, rect.Y);
        graphics.DrawLine(pen, rect.X, bottom, right, bottom);
        graphics.DrawLine(pen, rect.X, rect.Y, rect.X, bottom);
        graphics.DrawLine(pen, right, rect.Y, right, bottom);
    }
}

void DrawCellBorder(Graphics& graphics, const RectF& rect, const CellBorder& border) {
    // Most cells have no border: spare them the smoothing switch.
    if (border.widthTop == 0 && border.widthBottom == 0 && border.widthLeft == 0 && border.widthRight == 0)
        return;
    const BorderCorners c{rect.X,
                          rect.Y,
                          rect.X + rect.Width - 1,
                          rect.Y + rect.Height - 1,
                          static_cast<float>(border.radiusTopLeft),
                          static_cast<float>(border.radiusTopRight),
                          static_cast<float>(border.radiusBottomRight),
                          static_cast<float>(border.radiusBottomLeft)};
    const bool rounded = c.tl != 0 || c.tr != 0 || c.br != 0 || c.bl != 0;
    const SmoothingModeGuard smoothing(graphics, rounded ? SmoothingMode::HighQuality : SmoothingMode::None);

    const CornerArc tl{c.TopLeft(), START_TOP_LEFT}, tr{c.TopRight(), START_TOP_RIGHT};
    const CornerArc br{c.BottomRight(), START_BOTTOM_RIGHT}, bl{c.BottomLeft(), START_BOTTOM_LEFT};
    // A corner belongs to the upright side when there is one; else the top or bottom side draws it.
    const auto unless = [](bool upright, const CornerArc& arc) {
        return upright ? std::nullopt : std::optional<CornerArc>(arc);
    };
    const bool left = border.widthLeft > 0;
    const bool right = border.widthRight > 0;
    const BorderSide sides[] = {
        {border.colorTop,
         border.widthTop,
         {},
         {c.x + c.tl, c.y, c.right - c.tr, c.y},
         {unless(left, tl), unless(right, tr)}},
        {border.colorBottom,
         border.widthBottom,
         {},
         {c.x + c.bl, c.bottom, c.right - c.br, c.bottom},
         {unless(left, bl), unless(right, br)}},
        {border.colorLeft, border.widthLeft, tl, {c.x, c.y + c.tl, c.x, c.bottom - c.bl}, {bl, {}}},
        {border.colorRight, border.widthRight, br, {c.right, c.bottom - c.br, c.right, c.y + c.tr}, {tr, {}}},
    };
    for (const BorderSide& side : sides)
        DrawBorderSide(graphics, side);
}

void DrawCellText(Graphics& graphics, const RectF& rect, const CellStyle& style, std::u16string_view text,
                  const Font* fallbackFont) {
    const StringFormat format = FormatFor(style.flags);
    const SolidBrush brush{style.textColor};
    const RectF layout{rect.X + static_cast<float>(style.padLeft), rect.Y + static_cast<float>(style.padTop),
                       rect.Width - static_cast<float>(style.padLeft) - static_cast<float>(style.padRight),
                       rect.Height - static_cast<float>(style.padTop) - static_cast<float>(style.padBottom)};
    const Font* font = style.HasFont() ? style.font.get() : fallbackFont;
    if (font == nullptr)
        return;
    graphics.DrawString(text, *font, layout, format, brush);
}

void DrawCellEx(Graphics& graphics, const RectF& rect, const CellStyle& style, std::u16string_view text,
                const Font* fallbackFont) {
    if (!style.visible)
        return;
    if (style.fill.kind == FILL_CIRCLE) {
        FillCellShape(graphics, rect, style.fill);
    } else {
        const CellBorder& b = style.border;
        FillCell(graphics, rect, style.fill, b.radiusTopLeft, b.radiusTopRight, b.radiusBottomRight,
                 b.radiusBottomLeft);
    }
    DrawCellGrid(graphics, rect, style.grid);
    DrawCellBorder(graphics, rect, style.border);
    if (!text.empty())
        DrawCellText(graphics, rect, style, text, fallbackFont);
}

void DrawCell(Graphics& graphics, const RectF& rect, const CellStyle& style, std::u16string_view text) {
    DrawCellEx(graphics, rect, style, text, nullptr);
}
