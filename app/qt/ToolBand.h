#pragma once

#include "RegionChooser.h"
#include "WeekChooser.h"
#include "header/BandNote.h"
#include "header/HeaderElement.h"

#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

class CCalendarDoc;
class CCalendarView;
class QKeyEvent;
class QWidget;
struct HeaderLayout;

// The tool band's state beside what the header paints: the region's and the week's drop-downs with their
// labels, a moment's message («Скопировано», what was loaded), the drop target's look while a file is
// dragged over the window, the note as last painted, and what Ctrl+C and Escape do with the view's
// selection. The window repaints when anything here changes.
class ToolBand {
public:
    static constexpr int COPIED_NOTE_MS = 1500;
    static constexpr int LOADED_NOTE_MS = 8000;

    // The drop-downs are `window`'s children; `doc` may be null. `dataChanged` follows a region chosen
    // (the files to watch are others).
    ToolBand(QWidget& window, CCalendarDoc* doc, CCalendarView& view, std::function<void()> dataChanged);

    // Puts the drop-downs and their labels in their places in the header's layout.
    void Place(const HeaderLayout& layout);
    // What the band says now (ChooseBandNote of what is going on).
    [[nodiscard]] BandNote Note() const;
    // True once for each new text the band paints, so that a screen reader hears of it.
    bool NotePainted(const std::u16string& text);
    // Says `text` for `milliseconds`; then the band shows what it would have shown.
    void Flash(std::u16string text, int milliseconds);
    // A moment's message gives way to what the user does next (a selection made): the band alone repaints.
    void EndFlash();
    // A file is dragged over the window, or no longer: the view and the band show the drop target.
    void SetDragHover(bool on);
    // Ctrl+C copies the selection's figures (the table's rows in the table) and Escape lets go of the
    // selection; false when the key is not about the selection.
    bool SelectionKey(const QKeyEvent& event);
    // The drop-down shows the document's region, after an import chose it.
    void ShowDocumentRegion();

    // The drop-down of `element` (Region or Week) opens, or takes the keyboard focus.
    void Open(HeaderElement element);
    void Focus(HeaderElement element);
    // The drop-down that has the keyboard focus, if any.
    [[nodiscard]] std::optional<HeaderElement> Focused() const;

private:
    [[nodiscard]] QComboBox& Chooser(HeaderElement element);
    // The figures of the view's selected days; empty without them.
    [[nodiscard]] std::u16string SelectionNote() const;
    void CopyTable() const;

    QWidget& m_window;
    CCalendarDoc* m_doc;
    CCalendarView& m_view;
    RegionChooser m_regionChooser;
    // Its visible name; on X a combo box's accessible name is its current text, and screen readers name
    // it by the label it is the buddy of.
    QLabel m_regionLabel;
    WeekChooser m_weekChooser;
    QLabel m_weekLabel;
    std::u16string m_flash;
    QTimer m_flashTimer;
    bool m_dragHover = false;
    QRect m_bandArea; // the tool band in the window, where the note is painted
    // The band's text as last painted.
    std::u16string m_paintedNote;
};
