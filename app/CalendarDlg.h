#pragma once

#include "FrameMyWnd.h"
#include "HeaderLayout.h"
#include "HeaderMouse.h"
#include "WindowCommands.h"
#include "graphics/FrameList.h"
#include "graphics/LoadedImage.h"
#include "skin/PNGWindow.h"

#include <QDialog>
#include <QIcon>
#include <memory>
#include <string>

class CCalendarDoc;

// The program's only top-level window: the skinned dialog with the header (title, tool band with the
// print button and the logo link, mode tabs, year selector) above the frame that hosts the calendar view.
class CCalendarDlg final : public CPNGWindow<QDialog> {
public:
    static constexpr int MIN_WIDTH = 800;
    static constexpr int MIN_HEIGHT = 400;
    // The frame's insets from the window's edges: left, top (the header), right, bottom.
    static constexpr int FRAME_LEFT = 10;
    static constexpr int FRAME_TOP = 135;
    static constexpr int FRAME_RIGHT = 10;
    static constexpr int FRAME_BOTTOM = 15;

    explicit CCalendarDlg(std::unique_ptr<CCalendarDoc> doc, QWidget* parent = nullptr);
    ~CCalendarDlg() override;
    CCalendarDlg(const CCalendarDlg&) = delete;
    CCalendarDlg& operator=(const CCalendarDlg&) = delete;

    // The view's first update and the frame's placement; call once before showing the window.
    void OnInitDialog();

    // What the last paint laid out, as the mouse handlers see it.
    [[nodiscard]] const HeaderLayout& Layout() const { return m_layout; }
    [[nodiscard]] const YearSelector& Years() const { return m_selector; }
    [[nodiscard]] int DisplayMode() const { return m_displayMode; }
    [[nodiscard]] bool PrintHover() const { return m_bPrintHover; }
    [[nodiscard]] CCalendarDoc* Document() { return m_pDoc.get(); }
    [[nodiscard]] CFrameMyWnd& Frame() { return m_frame; }

protected:
    void DrawContent(Graphics& graphics, const WindowRect& content) override;
    void OnCloseButton() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void LoadPictures();
    void SetDisplayMode(int mode);
    // A year picked in the selector, or by the keyboard or wheel: the same path.
    void SelectYear(int year);
    // True when the command was one of the window's.
    bool RunCommand(WindowCommand command);
    void PlaceFrame();
    [[nodiscard]] HeaderHitState HitState() const;
    // The figures of the view's selected days for the tool band and the clipboard; empty without one.
    [[nodiscard]] std::u16string SelectionNote() const;
    // Ctrl+C and Escape while days are selected; false when the key is not about the selection.
    bool SelectionKey(const QKeyEvent& event);

    QIcon m_hIcon;
    // Declared before the frame: the view detaches from the document when the frame goes.
    std::unique_ptr<CCalendarDoc> m_pDoc;
    CFrameMyWnd m_frame;
    FrameList m_printFrames; // 0 normal, 1 hovered
    FrameList m_tabFrames;   // 0, 1 calendar and hours in colour; 2, 3 the same in grey
    HeaderLayout m_layout;
    YearSelector m_selector;
    bool m_bPrintHover = false;
    LoadedImage m_logo;
    int m_displayMode = 0;
};
