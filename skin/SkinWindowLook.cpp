#include "SkinWindowLook.h"

void SkinWindowLook::SetBackgroundColor(ARGB color) {
    m_bgColor = color;
    m_changed(LookChange::Paint);
}

void SkinWindowLook::SetFillBackground(bool fill) {
    m_bFillBackground = fill;
    m_changed(LookChange::Paint);
}

void SkinWindowLook::SetBackgroundImage(LoadedImage image) {
    m_bgImage = std::move(image);
    m_changed(LookChange::Picture);
}

void SkinWindowLook::SetTitle(std::u16string_view title) {
    m_title = title;
    m_changed(LookChange::Title);
}

void SkinWindowLook::SetTitleColor(ARGB color) {
    m_titleColor = color;
    m_changed(LookChange::Paint);
}

void SkinWindowLook::SetEdgeLine(EdgeSide side, ARGB color, std::uint32_t width) {
    m_borderColor[side] = color;
    m_borderWidth[side] = width;
    m_changed(LookChange::Paint);
}

void SkinWindowLook::SetEdgeLines(ARGB color, std::uint32_t width) {
    for (const EdgeSide side : {EDGE_LEFT, EDGE_RIGHT, EDGE_TOP, EDGE_BOTTOM})
        SetEdgeLine(side, color, width);
}

SkinLook SkinWindowLook::Look(bool maximized) const {
    return SkinLook{
        .fillBackground = m_bFillBackground,
        .backgroundColor = m_bgColor,
        .backgroundImage = m_bgImage.bitmap.get(),
        .maximized = maximized,
        .borderColor = m_borderColor,
        .borderWidth = m_borderWidth,
        .title = m_title,
        .titleColor = m_titleColor,
        .titleFont = m_titleFont.get(),
    };
}
