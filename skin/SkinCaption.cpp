#include "SkinCaption.h"

#include <utility>

namespace {

// A point no button contains: where the pointer is once it has left the window.
constexpr int OUTSIDE_WINDOW = -1;
// Indexes of the maximise button's two looks.
constexpr int MAXIMIZE_LOOK = 0;
constexpr int RESTORE_LOOK = 2;

} // namespace

void SkinCaption::SetMinimizeImages(const Bitmap* normal, const Bitmap* hovered) {
    SetButtonImages(m_btnMinimize, {normal, hovered});
    m_changed();
}

void SkinCaption::SetMaximizeImages(const Bitmap* maximize, const Bitmap* maximizeHovered,
                                    const Bitmap* restore, const Bitmap* restoreHovered) {
    SetButtonImages(m_btnMaximize, {maximize, maximizeHovered, restore, restoreHovered});
    m_changed();
}

void SkinCaption::SetCloseImages(const Bitmap* normal, const Bitmap* hovered) {
    SetButtonImages(m_btnClose, {normal, hovered});
    m_changed();
}

void SkinCaption::SetGripImages(const Bitmap* normal, const Bitmap* hovered) {
    SetButtonImages(m_btnGrip, {normal, hovered});
    m_changed();
}

const SkinButton& SkinCaption::Button(CaptionButton button) const {
    switch (button) {
    case CaptionButton::Minimize:
        return m_btnMinimize;
    case CaptionButton::Maximize:
        return m_btnMaximize;
    case CaptionButton::Close:
        return m_btnClose;
    case CaptionButton::Grip:
        break;
    }
    return m_btnGrip;
}

SkinButton& SkinCaption::Mutable(CaptionButton button) {
    return const_cast<SkinButton&>(std::as_const(*this).Button(button));
}

ButtonHover SkinCaption::Hover(CaptionButton button, int x, int y) {
    return HoverButton(Mutable(button), x, y);
}

bool SkinCaption::IsOnCaptionButton(int x, int y) const {
    return IsInButton(m_btnMinimize, x, y) || IsInButton(m_btnMaximize, x, y) || IsInButton(m_btnClose, x, y);
}

bool SkinCaption::InDoubleClickBand(int y) const {
    return m_btnMaximize.state != SKIN_BUTTON_ABSENT && y < m_btnMaximize.top + m_btnMaximize.bottom;
}

SkinCaption::Clicks SkinCaption::ClicksAt(int x, int y) const {
    return {IsInButton(m_btnMinimize, x, y), IsInButton(m_btnMaximize, x, y), IsInButton(m_btnClose, x, y)};
}

std::vector<IntRect> SkinCaption::LeaveButtons() {
    std::vector<IntRect> changed;
    for (SkinButton* button : {&m_btnMinimize, &m_btnMaximize, &m_btnClose, &m_btnGrip}) {
        if (HoverButton(*button, OUTSIDE_WINDOW, OUTSIDE_WINDOW).changed)
            changed.push_back(ButtonRect(*button));
    }
    return changed;
}

void SkinCaption::ShowMaximized(bool maximized) {
    SetButtonState(m_btnMaximize, maximized ? RESTORE_LOOK : MAXIMIZE_LOOK);
}
