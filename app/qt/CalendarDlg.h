#pragma once

#include "FrameMyWnd.h"
#include "HeaderHost.h"
#include "HolidayFileWatcher.h"
#include "RegionChooser.h"
#include "WeekChooser.h"
#include "WindowCommands.h"
#include "graphics/FrameList.h"
#include "graphics/LoadedImage.h"
#include "header/BandNote.h"
#include "header/HeaderController.h"
#include "header/HeaderPainter.h"
#include "skin/qt/PNGWindow.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

    [[nodiscard]] std::u16string NoteText() const override { return CurrentNote().text; }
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
    // What the tool band says now (ChooseBandNote of what is going on).
    [[nodiscard]] BandNote CurrentNote() const;
    void LoadPictures();
    // Tells the header the document's current year (none without a document) and display mode.
    void SyncDocument();
    // Carries out what the header answered for a click, a key or an accessible action.
    void CarryOut(const HeaderCommand& command);
    void SetDisplayMode(::DisplayMode mode);
    // A year picked in the selector, or by the keyboard or wheel: the same path.
    void SelectYear(int year);
    // True when the command was one of the window's.
    bool RunCommand(WindowCommand command);
    void PlaceFrame();
    // The keys that act on the focused element: Enter and Space, and the arrows on the years.
    bool HandleFocusKey(const QKeyEvent& event);
    // Tells assistive technology which element took the focus.
    void NotifyFocus();
    // Brings every caption button (and the grip) back to its normal look unless the point is over it.
    void UnhoverCaptionButtons(QPoint at);
    // The figures of the view's selected days for the tool band and the clipboard; empty without one.
    [[nodiscard]] std::u16string SelectionNote() const;
    // Ctrl+C and Escape while days are selected; false when the key is not about the selection.
    bool SelectionKey(const QKeyEvent& event);
    // Watches the holiday file the document read (it may be another one after a reload or an import).
    void FollowHolidayFile();
    // The holiday file changed on disk: read it again and show the result, or why it cannot be read.
    void OnHolidayFileChanged();
    // Adds the chosen region's calendar to the federal one (none: the federal calendar alone).
    void SelectRegion(const std::optional<std::string>& code);
    // Counts the document's days on the chosen week.
    void SelectWeek(WeekType week);
    // Puts the region and week drop-downs in their places in the tool band.
    void PlaceRegionChooser();
    // The days-and-hours table, its selected rows or all of them, as text and HTML cells.
    void CopyTable();
    // Says `text` in the tool band for `milliseconds`; then the band shows what it would have shown.
    void Flash(std::u16string text, int milliseconds);
    // Asks, imports `file` into the holiday file and says in the band what was loaded.
    void ImportFile(const std::filesystem::path& file);
    // Drags a file over the window, or stops doing so: the view and the band show the drop target.
    void SetDragHover(bool on);

    QIcon m_hIcon;
    // Set by OnInitDialog: the icon is decoded and handed to the window system after the first paint.
    bool m_iconPending = false;
    // Declared before the frame: the view detaches from the document when the frame goes.
    std::unique_ptr<CCalendarDoc> m_pDoc;
    CFrameMyWnd m_frame;
    HolidayFileWatcher m_holidayWatcher{[this] { OnHolidayFileChanged(); }};
    RegionChooser m_regionChooser;
    // Its visible name; on X a combo box's accessible name is its current text, and screen readers name
    // it by the label it is the buddy of.
    QLabel m_regionLabel;
    WeekChooser m_weekChooser;
    QLabel m_weekLabel;
    FrameList m_printFrames; // 0 normal, 1 hovered
    FrameList m_tabFrames;   // 0, 1 calendar and hours in colour; 2, 3 the same in grey
    LoadedImage m_logo;
    // What the last paint laid out, the focus (its ring shows while the keyboard drives it; a click hides
    // it until the next Tab) and the print button's hover.
    HeaderController m_header;
    std::u16string m_flash;
    QTimer m_flashTimer;
    bool m_dragHover = false;
    // The band's text as last painted, so that a screen reader hears of a change.
    std::u16string m_paintedNote;
};
