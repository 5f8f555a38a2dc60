#pragma once

#include "RosterWindow.h"

#include <QPushButton>
#include <memory>

class CCalendarDoc;
struct HeaderLayout;

// The tool band's «Графики смен…» and the roster window it opens (also by Ctrl+G), made on first use and
// kept while the main window lives.
class RosterEntry {
public:
    static constexpr const char* LABEL = "Графики смен…";

    // The button is `window`'s child; `doc` may be null, and then nothing opens.
    RosterEntry(QWidget& window, const CCalendarDoc* doc);

    // Puts the button in its place in the header's layout.
    void Place(const HeaderLayout& layout);
    // Shows the roster window in front, counted again on the main window's calendar.
    void Open();

private:
    QWidget& m_window;
    const CCalendarDoc* m_doc;
    QPushButton m_button;
    std::unique_ptr<RosterWindow> m_rosters;
};
