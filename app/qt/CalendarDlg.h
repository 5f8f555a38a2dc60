#pragma once

#include "CalendarFileImport.h"
#include "FrameMyWnd.h"
#include "HeaderHost.h"
#include "RosterEntry.h"
#include "ToolBand.h"
#include "WindowCommands.h"
#include "graphics/FrameList.h"
#include "graphics/LoadedImage.h"
#include "header/BandNote.h"
#include "header/HeaderController.h"
#include "header/HeaderPainter.h"
#include "skin/qt/PNGWindow.h"

#include <QDialog>
#include <QIcon>
#include <cstdint>
#include <memory>
#include <string>

class CCalendarDoc;

// The program's only top-level window: the skinned dialog with the header (title, tool band with the
// print button and the logo link, mode tabs, year selector) above the frame that hosts the calendar view.
class CCalendarDlg final : public CPNGWindow<QDialog>, public HeaderHost {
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

    // The header as the last paint laid it out, with the display mode, the focus and the hover.
    [[nodiscard]] const HeaderController& Header() const override { return m_header; }
    // The document's; the months without a document.
    [[nodiscard]] ::DisplayMode DisplayMode() const;
    [[nodiscard]] CCalendarDoc* Document() { return m_pDoc.get(); }
    [[nodiscard]] const CCalendarDoc* Document() const { return m_pDoc.get(); }
    [[nodiscard]] CFrameMyWnd& Frame() { return m_frame; }

    [[nodiscard]] std::u16string NoteText() const override { return m_band.Note().text; }
    [[nodiscard]] bool ShowsRestore() const override { return IsMaximized(); }
    // Does what a click on the element does; `year` picks the year for the year selector.
    void Activate(HeaderElement element, std::int32_t year = 0) override;
    // Gives the element keyboard focus with a visible ring, as Tab does.
    void FocusElement(HeaderElement element, std::int32_t year = 0) override;

    // Ctrl+O and the note's action: a file dialog, then the same import as a dropped file.
    void LoadCalendar();

protected:
    void DrawContent(Graphics& graphics, const IntRect& content) override;
    void OnCloseButton() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadPictures();
    // Tells the header the document's current year (none without a document).
    void SyncDocument();
    // Carries out what the header answered for a click, a key or an accessible action.
    void CarryOut(const HeaderCommand& command);
    void SetDisplayMode(::DisplayMode mode);
    // A year picked in the selector, or by the keyboard or wheel: the same path.
    void SelectYear(int year);
    // True when the command was one of the window's.
    bool RunCommand(WindowCommand command);
    // The frame and the band's drop-downs in their places.
    void PlaceFrame();
    // The keys that act on the focused element: Enter and Space, and the arrows on the years.
    bool HandleFocusKey(const QKeyEvent& event);
    // Tells assistive technology which element took the focus.
    void NotifyFocus();

    QIcon m_hIcon;
    // Set by OnInitDialog: the icon is decoded and handed to the window system after the first paint.
    bool m_iconPending = false;
    // Declared before the frame: the view detaches from the document when the frame goes.
    std::unique_ptr<CCalendarDoc> m_pDoc;
    CFrameMyWnd m_frame;
    CalendarFileImport m_import;
    ToolBand m_band;
    RosterEntry m_rosters{*this, m_pDoc.get()};
    FrameList m_printFrames; // 0 normal, 1 hovered
    FrameList m_tabFrames;   // 0, 1 calendar and hours in colour; 2, 3 the same in grey
    LoadedImage m_logo;
    // What the last paint laid out, the focus (its ring shows while the keyboard drives it; a click hides
    // it until the next Tab) and the print button's hover.
    HeaderController m_header{[this] { return DisplayMode(); }};
};
