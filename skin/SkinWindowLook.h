#pragma once

#include "SkinPainter.h"
#include "graphics/Argb.h"
#include "graphics/Font.h"
#include "graphics/LoadedImage.h"
#include "skin/EdgeSide.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// What a skinned window looks like: background colour and picture, title, title font, edge lines. The
// window holds it and passes the derived window's settings on; every change is told, so the window repaints.
class SkinWindowLook {
public:
    static constexpr ARGB DEFAULT_BACKGROUND_COLOR = 0xFF000000;
    static constexpr ARGB DEFAULT_TITLE_COLOR = 0xFF6E6E6E;
    static constexpr ARGB DEFAULT_BORDER_COLOR = 0xFF000000;

    enum class LookChange { Paint, Picture, Title };

    explicit SkinWindowLook(std::function<void(LookChange)> changed) : m_changed(std::move(changed)) {}
    SkinWindowLook(const SkinWindowLook&) = delete;
    SkinWindowLook& operator=(const SkinWindowLook&) = delete;

    void SetBackgroundColor(ARGB color);
    void SetFillBackground(bool fill);
    // The picture stretched over the whole window; an empty image removes it.
    void SetBackgroundImage(LoadedImage image);
    void SetTitle(std::u16string_view title);
    void SetTitleColor(ARGB color);
    void SetEdgeLine(EdgeSide side, ARGB color, std::uint32_t width);
    // The same colour and width on all four sides; width 0 draws no lines.
    void SetEdgeLines(ARGB color, std::uint32_t width);
    // Set once by the window; no change is told.
    void SetTitleFont(std::unique_ptr<Font> font) { m_titleFont = std::move(font); }

    [[nodiscard]] const std::u16string& Title() const { return m_title; }
    [[nodiscard]] SkinLook Look(bool maximized) const;

private:
    std::function<void(LookChange)> m_changed;
    ARGB m_bgColor = DEFAULT_BACKGROUND_COLOR;
    bool m_bFillBackground = false;
    LoadedImage m_bgImage;
    std::unique_ptr<Font> m_titleFont;
    std::u16string m_title;
    ARGB m_titleColor = DEFAULT_TITLE_COLOR;
    std::array<ARGB, EDGE_COUNT> m_borderColor{DEFAULT_BORDER_COLOR, DEFAULT_BORDER_COLOR,
                                               DEFAULT_BORDER_COLOR, DEFAULT_BORDER_COLOR};
    std::array<std::uint32_t, EDGE_COUNT> m_borderWidth{};
};
