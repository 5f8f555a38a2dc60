#pragma once

#include "data/CivilDate.h"
#include "data/DisplayMode.h"

#include <optional>

// The keys the selection answers, as the view reads them: the arrows, Space, Ctrl+A, and on the days a
// month back or on (Ctrl+Up, Ctrl+Down: PageUp, PageDown and Ctrl+Left, Ctrl+Right step the year).
enum class SelectionKey { Left, Right, Up, Down, Space, All, PreviousMonth, NextMonth };

// What one step of the rules changed, so the view repaints and tells only what is new.
struct SelectionStep {
    bool handled = false;   // the step was the selection's (a key it does not answer is left to others)
    bool selection = false; // the selected days or rows are others now
    bool cursor = false;    // the keyboard's cursor moved: assistive technology hears of it
};

// Which days (in calendar mode) or table rows (in the days-and-hours table) a click, a Shift+click, a drag
// or the keyboard selects, and where the keyboard's cursor stands. A selection runs from its anchor, where
// it began, to the day last reached, either way round; Shift extends the selection made from its anchor.
// The cursor stays in the shown year and the rows' cursor among the table's rows.
class PageSelection {
public:
    // The rows selected, first and last as TotalsRow indices.
    struct RowRange {
        int first = 0;
        int last = 0;
        friend bool operator==(const RowRange&, const RowRange&) = default;
    };

    // The left button went down on `day`; `extend` (Shift) reaches from the anchor of a selection made.
    SelectionStep PressDay(const CivilDate& day, bool extend);
    // The pointer reached `day` with the button still down since PressDay.
    SelectionStep DragTo(const CivilDate& day);
    // The left button went up; false when no drag was running.
    bool Release();
    [[nodiscard]] bool Dragging() const { return m_dragging; }
    // The left button went down on the table's `row`.
    SelectionStep PressRow(int row, bool extend);
    // A key with `year` shown in `mode`; `extend` is Shift.
    SelectionStep Key(SelectionKey key, bool extend, DisplayMode mode, int year);
    // Lets go of the days and the rows; false when nothing was selected.
    bool Clear();
    // Another year shown: the cursor keeps its month and day (29 February becomes the 28th). True when
    // it moved.
    bool FollowYear(int year);
    // The view takes the focus with `year` shown: a cursor outside it starts on the selection's first
    // day, today, or the year's first day, whichever lies in the year; the rows' on the first selected.
    void StartCursor(int year, const CivilDate& today);

    [[nodiscard]] const std::optional<DateRange>& Days() const { return m_days; }
    [[nodiscard]] const std::optional<RowRange>& Rows() const { return m_rows; }
    [[nodiscard]] const std::optional<CivilDate>& DayCursor() const { return m_cursor; }
    [[nodiscard]] int RowCursor() const { return m_rowCursor; }
    // The cursor's item in `mode`: the day's index in `year` or the row; -1 for none.
    [[nodiscard]] int CursorItem(DisplayMode mode, int year) const;

private:
    bool SelectDays(const CivilDate& anchor, const CivilDate& end);
    bool SelectRows(int anchor, int end);
    SelectionStep DayKey(SelectionKey key, bool extend, int year);
    SelectionStep RowKey(SelectionKey key, bool extend);

    std::optional<DateRange> m_days;
    CivilDate m_anchor;      // where the days' selection began
    bool m_dragging = false; // the left button went down on a day and is still down
    std::optional<RowRange> m_rows;
    int m_rowAnchor = 0;
    std::optional<CivilDate> m_cursor;
    int m_rowCursor = -1;
};
