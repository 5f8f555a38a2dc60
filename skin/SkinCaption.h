#pragma once

#include "CaptionLayout.h"
#include "SkinButton.h"
#include "graphics/Geometry.h"

#include <functional>
#include <utility>
#include <vector>

// Which of the caption buttons, or the size grip.
enum class CaptionButton { Minimize, Maximize, Close, Grip };

// The caption buttons and the size grip of a skinned window: their images, where a click lands, their
// hover looks and the maximise button's two looks. Image changes are told, so the window repaints.
class SkinCaption {
public:
    explicit SkinCaption(std::function<void()> changed) : m_changed(std::move(changed)) {}
    SkinCaption(const SkinCaption&) = delete;
    SkinCaption& operator=(const SkinCaption&) = delete;

    // The images go to the button's indexes 0, 1 (and 2, 3) in the order given. Copies are kept, the
    // caller keeps its own; a null image is skipped. A button without images shows the first it gets.
    void SetMinimizeImages(const Bitmap* normal, const Bitmap* hovered);
    void SetMaximizeImages(const Bitmap* maximize, const Bitmap* maximizeHovered, const Bitmap* restore,
                           const Bitmap* restoreHovered);
    void SetCloseImages(const Bitmap* normal, const Bitmap* hovered);
    void SetGripImages(const Bitmap* normal, const Bitmap* hovered);

    // A button as last laid out by a paint (its rectangle empty before the first).
    [[nodiscard]] const SkinButton& Button(CaptionButton button) const;
    // Inside the minimise, maximise or close button.
    [[nodiscard]] bool IsOnCaptionButton(int x, int y) const;
    // The caption band reaches as far below the maximise button as the button is from the top.
    [[nodiscard]] bool InDoubleClickBand(int y) const;
    // Which buttons a release at (x, y) clicks, in the order they act.
    struct Clicks {
        bool minimize = false;
        bool maximize = false;
        bool close = false;
    };
    [[nodiscard]] Clicks ClicksAt(int x, int y) const;
    // Switches the button between its normal and hovered look for a pointer at (x, y).
    ButtonHover Hover(CaptionButton button, int x, int y);
    // The pointer left the window: each hovered button takes its normal look; the rectangles to repaint.
    [[nodiscard]] std::vector<IntRect> LeaveButtons();
    // The maximise button shows restore while the window is maximised.
    void ShowMaximized(bool maximized);
    // The buttons for the paint, which lays them out.
    [[nodiscard]] CaptionButtons Buttons() { return {m_btnMinimize, m_btnMaximize, m_btnClose, m_btnGrip}; }

private:
    [[nodiscard]] SkinButton& Mutable(CaptionButton button);

    std::function<void()> m_changed;
    SkinButton m_btnMinimize;
    SkinButton m_btnMaximize;
    SkinButton m_btnClose;
    SkinButton m_btnGrip;
};
