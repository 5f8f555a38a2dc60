#pragma once

#include "FrameMyWnd.h"
#include "HolidayFileWatcher.h"
#include "RegionChooser.h"
#include "WindowCommands.h"
#include "app/HeaderElement.h"
#include "app/HeaderLayout.h"
#include "app/HeaderMouse.h"
#include "app/HeaderPainter.h"
#include "graphics/FrameList.h"
#include "graphics/LoadedImage.h"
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
    // The document's; the months without a document.
    [[nodiscard]] ::DisplayMode DisplayMode() const;
    [[nodiscard]] bool PrintHover() const { return m_bPrintHover; }
    [[nodiscard]] CCalendarDoc* Document() { return m_pDoc.get(); }
    [[nodiscard]] const CCalendarDoc* Document() const { return m_pDoc.get(); }
    [[nodiscard]] CFrameMyWnd& Frame() { return m_frame; }

    // The element's rectangle in window pixels as last painted; for the years, the cell of `year`.
    // Empty when it is not shown.
    [[nodiscard]] RectF ElementRect(HeaderElement element, std::int32_t year = 0) const;
    // Does what a click on the element does; `year` picks the year for the year selector.
    void Activate(HeaderElement element, std::int32_t year = 0);
    // The element with keyboard focus (and, on the year selector, the focused year); none before the
    // first Tab.
    [[nodiscard]] std::optional<HeaderElement> FocusedElement() const { return m_focus; }
    [[nodiscard]] std::int32_t FocusedYear() const { return m_focusYear; }
    // Gives the element keyboard focus with a visible ring, as Tab does.
    void FocusElement(HeaderElement element, std::int32_t year = 0);

    // What the tool band says now: a moment's message, the selection's figures, or a problem with the
    // figures (in the problem colour, with the import offered when holiday data is missing).
    struct BandNote {
        std::u16string text;
        NoteTone tone = NoteTone::Info;
        bool offersImport = false;
    };
    [[nodiscard]] BandNote CurrentNote() const;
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
    void SetDisplayMode(::DisplayMode mode);
    // A year picked in the selector, or by the keyboard or wheel: the same path.
    void SelectYear(int year);
    // True when the command was one of the window's.
    bool RunCommand(WindowCommand command);
    void PlaceFrame();
    [[nodiscard]] HeaderHitState HitState() const;
    // The keys that act on the focused element: Enter and Space, and the arrows on the years.
    bool HandleFocusKey(const QKeyEvent& event);
    // The element under a point of the window, for its tooltip.
    [[nodiscard]] std::optional<HeaderElement> ElementAt(QPoint at) const;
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
    // Puts the region drop-down in its place in the tool band.
    void PlaceRegionChooser();
    // The days-and-hours table, its selected rows or all of them, as text and HTML cells.
    void CopyTable();
    // Says `text` in the tool band for `milliseconds`; then the band shows what it would have shown.
    void Flash(std::u16string text, int milliseconds);
    // Asks, imports `file` into the holiday file and says in the band what was loaded.
    void ImportFile(const std::filesystem::path& file);
    // Drags a file over the window, or stops doing so: the view and the band show the drop target.
    void SetDragHover(bool on);
    // The element after (or before) `element` in Tab order among those shown now.
    [[nodiscard]] HeaderElement NextShownElement(HeaderElement element, bool next) const;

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
    FrameList m_printFrames; // 0 normal, 1 hovered
    FrameList m_tabFrames;   // 0, 1 calendar and hours in colour; 2, 3 the same in grey
    HeaderLayout m_layout;
    YearSelector m_selector;
    bool m_bPrintHover = false;
    LoadedImage m_logo;
    std::optional<HeaderElement> m_focus;
    std::int32_t m_focusYear = 0;
    // The ring shows while the keyboard drives the focus; a click hides it until the next Tab.
    bool m_focusRingShown = false;
    std::u16string m_flash;
    QTimer m_flashTimer;
    bool m_dragHover = false;
    // The band's text as last painted, so that a screen reader hears of a change.
    std::u16string m_paintedNote;
};
