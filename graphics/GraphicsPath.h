#pragma once

#include "Geometry.h"

#include <variant>
#include <vector>

struct PathLine {
    PointF from;
    PointF to;
    friend bool operator==(const PathLine&, const PathLine&) = default;
};

// An arc of the ellipse inscribed in `box`; angles in degrees, clockwise from the x axis (y down).
struct PathArc {
    RectF box;
    float startAngle = 0;
    float sweepAngle = 0;
    friend bool operator==(const PathArc&, const PathArc&) = default;
};

using PathSegment = std::variant<PathLine, PathArc>;

// One figure of lines and arcs, filled with the alternate (even-odd) rule. Each segment is joined to the
// end of the previous one by a straight line; closing joins the last point to the first.
class GraphicsPath {
public:
    void AddLine(float x1, float y1, float x2, float y2) {
        m_segments.emplace_back(PathLine{{x1, y1}, {x2, y2}});
    }
    void AddArc(const RectF& box, float startAngle, float sweepAngle) {
        m_segments.emplace_back(PathArc{box, startAngle, sweepAngle});
    }
    void CloseFigure() { m_closed = true; }

    [[nodiscard]] const std::vector<PathSegment>& Segments() const { return m_segments; }
    [[nodiscard]] bool IsClosed() const { return m_closed; }

    friend bool operator==(const GraphicsPath&, const GraphicsPath&) = default;

private:
    std::vector<PathSegment> m_segments;
    bool m_closed = false;
};
