#pragma once

#include "data/DocumentObserver.h"
#include "graphics/qt/QtFontFactory.h"
#include "page/CalendarPagePainter.h"
#include "page/PageSelection.h"
#include "view/PrintCommands.h"
#include "view/ViewChoices.h"
// After the page painter's standard headers: moc cannot parse GCC 12's <concepts>, which <compare> brings
// in, when it comes first.
#include "data/CivilDate.h"

#include <QRectF>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

class CCalendarDoc;
class QPrinter;

// The view of the calendar document: paints the page of the current display mode on every paint and
// prints both modes on one page. Never clears its area; what it leaves undrawn shows the hosting window.
class CCalendarView final : public QWidget, public DocumentObserver {
    Q_OBJECT

public:
    static constexpr int ID_FILE_PRINT = 57607;        // with the print dialog
    static constexpr int ID_FILE_PRINT_DIRECT = 57608; // at once, to the default printer
    static constexpr int ID_FILE_PRINT_PREVIEW = 57609;

    explicit CCalendarView(QWidget* parent = nullptr);
    ~CCalendarView() override;
    CCalendarView(const CCalendarView&) = delete;
    CCalendarView& operator=(const CCalendarView&) = delete;

    // Attaches the view to its document (or detaches it with null) and styles the months once.
    void SetDocument(CCalendarDoc* doc);

    void OnDocumentUpdate() override;
    [[nodiscard]] const CCalendarDoc* Document() const { return m_doc; }

    // The print commands; false when the command is not one of them or the job was cancelled.
    bool OnCommand(int commandId);
    // One page, 1 to 1.
    static void OnPreparePrinting(QPrinter& printer);
    // Paints the printed page on the printer, with the legend when the user chose it; when the printer
    // cannot be painted on, tells the user why in a message box and returns false.
    bool PrintPage(QPrinter& printer);

    // The user's choices for the page; each change is remembered at once.
    [[nodiscard]] const ViewChoices& Choices() const { return m_choices; }
    void SetPrintLegend(bool on);
    void SetMarkShortDays(bool on);

    // The days selected with the mouse or the keyboard in calendar mode, if any; they may lie in another
    // year than the shown.
    [[nodiscard]] const std::optional<DateRange>& Selection() const { return m_selection.Days(); }
    // The rows of the days-and-hours table selected, first and last as TotalsRow indices.
    using RowRange = PageSelection::RowRange;
    [[nodiscard]] const std::optional<RowRange>& RowSelection() const { return m_selection.Rows(); }
    // Lets go of the days and the rows; false when nothing was selected.
    bool ClearSelection();

    // Where the keyboard is: a day of the shown year in calendar mode, a row in the table; none before
    // the view first takes the focus.
    [[nodiscard]] const std::optional<CivilDate>& DayCursor() const { return m_selection.DayCursor(); }
    [[nodiscard]] int RowCursor() const { return m_selection.RowCursor(); }
    // The accessible child the keyboard is on: the day's index in the year or the row; -1 for none.
    [[nodiscard]] int CursorItem() const;
    // A file dragged over the window: the view shows that it will take it.
    void SetDropHighlight(bool on);

    // The tooltip text for a point of the view; empty where nothing is explained.
    [[nodiscard]] QString TooltipAt(const QPoint& point) const;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnInitialUpdate();
    // The day of the shown year under a point of the calendar, if any.
    [[nodiscard]] std::optional<CivilDate> DayAt(const QPoint& point) const;
    // The table row under a point in days-and-hours mode; -1 for none.
    [[nodiscard]] int RowAt(const QPoint& point) const;
    // Repaints and tells what a step of the selection changed; false when the step was not its.
    bool Show(const SelectionStep& step);
    // The selected days or rows, as painted over the page.
    [[nodiscard]] std::vector<QRectF> SelectedCells() const;
    // The keyboard's ring around its day or row, when it shows.
    [[nodiscard]] std::optional<QRectF> CursorRing() const;
    void PaintSelection(QPainter& painter) const;
    void PaintCursor(QPainter& painter) const;
    // What the selection and the ring cover; a change of either repaints what they covered and cover.
    [[nodiscard]] QRegion MarksRegion() const;
    void UpdateMarks();
    // The arrows, Shift+arrows, Space and Ctrl+A; false for any other key.
    bool CursorKey(const QKeyEvent& event);
    // Repaints and tells assistive technology where the cursor is.
    void NotifyCursor();

    QtFontFactory m_fonts;
    CalendarPagePainter m_page;
    CCalendarDoc* m_doc = nullptr;
    ViewChoices m_choices;
    PrintCommands m_print;
    PageSelection m_selection;
    // The ring shows while the keyboard drives; a click hides it until the next key.
    bool m_cursorShown = false;
    bool m_dropHighlight = false;
    QRegion m_marksShown; // the marks on screen once the repaints asked for are done
};
