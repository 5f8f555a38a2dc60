/*
 * Builds a rounded rectangle from four edges and four quarter arcs, each segment starting where
 * the previous one ended.
 */
#include "RoundRectPath.h"

namespace {

constexpr float RIGHT_ANGLE = 90;
constexpr float ANGLE_RIGHT = 0;
constexpr float ANGLE_DOWN = 90;
constexpr float ANGLE_LEFT = 180;
constexpr float ANGLE_UP = 270;

} // namespace

GraphicsPath MakeRoundRectPath4(const RectF& rect, float a, float b, float c, float d) {
    const float x = rect.X;
    const float y = rect.Y;
    // With X = 10 and Width = 20 this is 29, the last pixel column inside, since line coordinates
    // name pixel centres.
    const float right = rect.X + rect.Width - 1;
    const float bottom = rect.Y + rect.Height - 1;
    GraphicsPath path;
    path.AddLine(x + a, y, right - b, y);
    // The box is twice the radius wide; starting upwards at (right - b, y), a quarter turn
    // clockwise ends at (right, y + b).
    path.AddArc({right - 2 * b, y, 2 * b, 2 * b}, ANGLE_UP, RIGHT_ANGLE);
    path.AddLine(right, y + b, right, bottom - c);
    path.AddArc({right - 2 * c, bottom - 2 * c, 2 * c, 2 * c}, ANGLE_RIGHT, RIGHT_ANGLE);
    path.AddLine(right - c, bottom, x + d, bottom);
    path.AddArc({x, bottom - 2 * d, 2 * d, 2 * d}, ANGLE_DOWN, RIGHT_ANGLE);
    path.AddLine(x, bottom - d, x, y + a);
    path.AddArc({x, y, 2 * a, 2 * a}, ANGLE_LEFT, RIGHT_ANGLE);
    path.CloseFigure();
    return path;
}

GraphicsPath MakeRoundRectPath(const RectF& rect, float radius) {
    return MakeRoundRectPath4(rect, radius, radius, radius, radius);
}
