#pragma once

#include "HeaderLayout.h"

#include <cstdint>
#include <optional>

// What a left-button press on the header asks for.
enum class HeaderClickAction {
    Print,        // the print command to the view
    OpenWebSite,  // the logo link
    LoadCalendar, // the tool band note's action
    Nothing,      // swallowed: no drag either
    ShowCalendar,
    ShowHours,
    SelectYear,
    PassToSkin, // caption buttons, window drag, resize edges
};

struct HeaderClick {
    HeaderClickAction action = HeaderClickAction::PassToSkin;
    std::int32_t year = 0; // for SelectYear
    friend bool operator==(const HeaderClick&, const HeaderClick&) = default;
};

// What the mouse handlers see of the window: the last paint's layout and the document's state.
struct HeaderHitState {
    const HeaderLayout& layout;
    const YearSelector& selector;
    DisplayMode displayMode = DISPLAY_CALENDAR;
    std::optional<std::int32_t> documentYear; // none without a document
};

// The first rule that applies, in a fixed order: print, logo, the note's action, band, content box, the
// active tab, then (with a document) the inactive tab and a year other than the current one.
[[nodiscard]] HeaderClick HitTestHeaderClick(const HeaderHitState& state, float x, float y);

enum class HeaderCursor {
    Hand,       // the point is over something a click acts on
    Arrow,      // over the band or the content box: a click does nothing there, and no skin handling
    PassToSkin, // the skin's own hover and cursor rules
};

struct HeaderMove {
    bool printHover = false;
    bool repaintPrint = false; // the print button's look changed: repaint its rectangle only
    HeaderCursor cursor = HeaderCursor::PassToSkin;
    friend bool operator==(const HeaderMove&, const HeaderMove&) = default;
};

// Hover of the print button and the cursor for a pointer at (x, y).
[[nodiscard]] HeaderMove TrackHeaderMove(const HeaderHitState& state, bool printHover, float x, float y);
