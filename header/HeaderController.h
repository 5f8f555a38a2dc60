#pragma once

#include "HeaderElement.h"
#include "HeaderLayout.h"
#include "HeaderPainter.h"
#include "data/DisplayMode.h"
#include "graphics/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// What the window carries out for a click, a key or an accessible action on the header.
enum class HeaderAction {
    None,       // swallowed: nothing happens, and a press starts no window drag either
    PassToSkin, // the skin's own handling: caption buttons, window drag, resize edges
    ShowCalendar,
    ShowHours,
    SelectYear,
    Print,
    OpenRegion,   // the region drop-down takes the focus and opens
    OpenWeek,     // the week drop-down takes the focus and opens
    LoadCalendar, // the tool band note's action
    OpenWebSite,  // the logo link
    Minimize,
    ToggleMaximize,
    Close,
};

struct HeaderCommand {
    HeaderAction action = HeaderAction::None;
    std::int32_t year = 0; // for SelectYear
    friend bool operator==(const HeaderCommand&, const HeaderCommand&) = default;
};

// What lies under a point of the window.
struct HeaderHit {
    std::optional<HeaderElement> element;
    std::int32_t year = 0; // the year of the cell under the point, on the year selector
    bool inBox = false;    // on the tool band or the content box, off the elements in the band
    friend bool operator==(const HeaderHit&, const HeaderHit&) = default;
};

enum class HeaderCursor {
    Hand,       // a click acts here
    Arrow,      // a click is swallowed here: no skin handling either
    PassToSkin, // the skin's own hover and cursor rules
};

struct HeaderMove {
    bool repaintPrint = false; // the print button's look changed: repaint its rectangle only
    HeaderCursor cursor = HeaderCursor::PassToSkin;
    friend bool operator==(const HeaderMove&, const HeaderMove&) = default;
};

// The keys that act on the focused element.
enum class HeaderKey {
    Activate, // Enter and Space
    Left,
    Right,
};

struct HeaderKeyResult {
    bool handled = false;
    bool focusMoved = false; // the focus went to another year
    HeaderCommand command;
    friend bool operator==(const HeaderKeyResult&, const HeaderKeyResult&) = default;
};

// The caption buttons in window pixels, as the skin laid them out.
struct CaptionRects {
    IntRect minimize;
    IntRect maximize;
    IntRect close;
    friend bool operator==(const CaptionRects&, const CaptionRects&) = default;
};

// The header's state and rules apart from the window that shows it: what the last paint laid out, the
// document's year, the keyboard focus and the print button's hover; the display mode it asks of the
// document each time, keeping none of its own. The window feeds
// it and carries out the actions it answers; assistive technology reads it back. Every element has one
// rectangle in whole pixels (`ElementRect`): the same for the mouse, the tooltip, the focus ring and
// assistive technology.
class HeaderController {
public:
    // `shownMode` tells the document's display mode; without one, the months.
    HeaderController() : HeaderController([] { return DISPLAY_CALENDAR; }) {}
    explicit HeaderController(std::function<DisplayMode()> shownMode) : m_shownMode(std::move(shownMode)) {}

    // What a paint laid out. Without a document the paint lays out no selector: the last one stays.
    void SetPainted(PaintedHeader painted);
    void SetCaptionButtons(const CaptionRects& buttons) { m_captions = buttons; }
    // The document's current year; none without a document.
    void SetDocumentYear(std::optional<std::int32_t> year) { m_documentYear = year; }

    [[nodiscard]] const HeaderLayout& Layout() const { return m_layout; }
    [[nodiscard]] const YearSelector& Years() const { return m_selector; }
    [[nodiscard]] DisplayMode Mode() const { return m_shownMode(); }
    [[nodiscard]] std::optional<std::int32_t> DocumentYear() const { return m_documentYear; }
    [[nodiscard]] bool PrintHover() const { return m_printHover; }

    // The element's rectangle in window pixels as last painted; for the years, the cell of `year`. Empty
    // when it is not shown.
    [[nodiscard]] IntRect ElementRect(HeaderElement element, std::int32_t year = 0) const;
    // Whether Tab stops at the element now: the years only with a document, the note's action only while
    // the note offers it.
    [[nodiscard]] bool TakesFocus(HeaderElement element) const;
    // The element after (or before) `from` in Tab order among those that take the focus; from none, the
    // first (or the last).
    [[nodiscard]] HeaderElement Next(std::optional<HeaderElement> from, bool forward) const;

    // The one hit test: the element whose rectangle holds the point, else whether the point is on the tool
    // band or the content box (which the elements in the band and the tabs' lower edge stand on).
    [[nodiscard]] HeaderHit HitTest(IntPoint at) const;
    // What a left-button press at the point asks for.
    [[nodiscard]] HeaderCommand Click(IntPoint at) const;
    // What activating the element does (a click on it, Enter or Space on it, an accessible press).
    [[nodiscard]] HeaderCommand Activate(HeaderElement element, std::int32_t year = 0) const;
    // The pointer moved to the point: the print button's hover and the cursor.
    HeaderMove Move(IntPoint at);
    // The pointer left the header; true when the print button must be repainted.
    bool Leave();

    [[nodiscard]] std::optional<HeaderElement> Focus() const { return m_focus; }
    [[nodiscard]] std::int32_t FocusYear() const { return m_focusYear; }
    [[nodiscard]] bool RingShown() const { return m_ringShown; }
    // Gives the element the focus with a visible ring, as Tab does (the region drop-down draws its own).
    // On the years, a year without a cell gives way to the document's year.
    void SetFocus(HeaderElement element, std::int32_t year = 0);
    void ClearFocus() { m_focus.reset(); }
    // A click hides the ring until the next Tab; true when it was shown.
    bool HideRing();
    // The document's year became `year`: a focus on the years follows it when it has a cell. True when the
    // focus moved.
    bool FollowYear(std::int32_t year);
    // A key on the focused element; not handled without a focus.
    HeaderKeyResult Key(HeaderKey key);

private:
    [[nodiscard]] IntRect YearRect(std::int32_t year) const;

    HeaderLayout m_layout;
    YearSelector m_selector;
    CaptionRects m_captions;
    std::optional<std::int32_t> m_documentYear;
    std::function<DisplayMode()> m_shownMode;
    bool m_printHover = false;
    std::optional<HeaderElement> m_focus;
    std::int32_t m_focusYear = 0;
    bool m_ringShown = false;
};
