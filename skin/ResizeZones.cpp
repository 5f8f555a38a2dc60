#include "ResizeZones.h"

bool IsInDragZone(int x, int y, int width, int height) {
    return SKIN_EDGE_ZONE < x && x < width - SKIN_EDGE_ZONE && SKIN_DRAG_TOP < y &&
           y < height - SKIN_CORNER_ZONE;
}

ResizeStart ResizeZoneAt(int x, int y, int width, int height) {
    const int w = width;
    const int h = height;
    constexpr int e = SKIN_EDGE_ZONE;
    constexpr int c = SKIN_CORNER_ZONE;
    if (x >= w - e && y > e && h - y > c)
        return {RESIZE_RIGHT, w - x, 0};
    if (x <= e && y > e && h - y > e)
        return {RESIZE_LEFT, -x, 0};
    if (h - y <= e && e < x && x < w - c)
        return {RESIZE_BOTTOM, 0, h - y};
    if (y <= e && e < x && x < w - e)
        return {RESIZE_TOP, 0, -y};
    if (x >= w - c && y >= h - c)
        return {RESIZE_BOTTOMRIGHT, w - x, h - y};
    if (x >= w - e && y <= e)
        return {RESIZE_TOPRIGHT, w - x, -y};
    if (x <= e && y >= h - e)
        return {RESIZE_BOTTOMLEFT, -x, h - y};
    if (x <= e && y <= e)
        return {RESIZE_TOPLEFT, -x, -y};
    return {};
}

std::optional<SkinCursor> CursorZoneAt(int x, int y, int width, int height) {
    const int w = width;
    const int h = height;
    constexpr int e = SKIN_EDGE_ZONE;
    constexpr int c = SKIN_CORNER_ZONE;
    std::optional<SkinCursor> cursor;
    if (x >= w - e && y > e && h - y > c)
        cursor = SkinCursor::SizeWE;
    if (x <= e && y > e && h - y > e)
        cursor = SkinCursor::SizeWE;
    if (h - y <= e && e < x && x < w - c)
        cursor = SkinCursor::SizeNS;
    if (y <= SKIN_DRAG_TOP && e < x && x < w - e)
        cursor = SkinCursor::SizeNS;
    if (x >= w - c && y >= h - c)
        cursor = SkinCursor::SizeNWSE;
    if (x >= w - e && y <= e)
        cursor = SkinCursor::SizeNESW;
    if (x <= e && y >= h - e)
        cursor = SkinCursor::SizeNESW;
    if (x <= e && y <= e)
        cursor = SkinCursor::SizeNWSE;
    return cursor;
}

std::optional<SkinCursor> CursorOfMode(ResizeMode mode) {
    switch (mode) {
    case RESIZE_TOPLEFT:
    case RESIZE_BOTTOMRIGHT:
        return SkinCursor::SizeNWSE;
    case RESIZE_TOP:
    case RESIZE_BOTTOM:
        return SkinCursor::SizeNS;
    case RESIZE_TOPRIGHT:
    case RESIZE_BOTTOMLEFT:
        return SkinCursor::SizeNESW;
    case RESIZE_RIGHT:
    case RESIZE_LEFT:
        return SkinCursor::SizeWE;
    default:
        return std::nullopt;
    }
}
