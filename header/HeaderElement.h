#pragma once

#include <array>
#include <string_view>

// The main window's controls in keyboard order: Tab walks this list, Shift+Tab walks it back, and the
// accessibility tree lists the header's children in the same order.
enum class HeaderElement {
    CalendarTab,
    HoursTab,
    Years, // one stop; the arrow keys move between the years inside it
    Print,
    Region,       // the region drop-down, a widget of its own in the tool band
    Week,         // the week drop-down beside it, a widget too
    LoadCalendar, // the tool band note's action; only while the note offers it
    Logo,
    Minimize,
    Maximize,
    Close,
};

inline constexpr std::array<HeaderElement, 11> HEADER_TAB_ORDER = {
    HeaderElement::CalendarTab, HeaderElement::HoursTab, HeaderElement::Years,        HeaderElement::Print,
    HeaderElement::Region,      HeaderElement::Week,     HeaderElement::LoadCalendar, HeaderElement::Logo,
    HeaderElement::Minimize,    HeaderElement::Maximize, HeaderElement::Close};

// The element after (or before) `element` in Tab order, wrapping around.
[[nodiscard]] HeaderElement NextHeaderElement(HeaderElement element, bool forward);

// What assistive technology and the tooltip call an element; `restore` picks the maximise button's
// other face.
[[nodiscard]] std::u16string_view HeaderElementName(HeaderElement element, bool restore);
// The key that does the same, as the tooltip shows it; empty when there is none.
[[nodiscard]] std::u16string_view HeaderElementShortcut(HeaderElement element);
// "Распечатать (Ctrl+P)": the name with its shortcut.
[[nodiscard]] std::u16string HeaderElementTooltip(HeaderElement element, bool restore);
