#pragma once

#include "HeaderLayout.h"
#include "YearSelector.h"
#include "graphics/FontFactory.h"
#include "graphics/FrameList.h"
#include "graphics/Graphics.h"
#include "graphics/LoadedImage.h"

#include <optional>
#include <string_view>

// How the tool band's note reads: grey information, or a problem with the figures in dark red.
enum class NoteTone { Info, Problem };

// The tool band's note: a text alone converts to grey information without an action.
struct HeaderNote {
    // Not explicit: a plain text is the common note.
    HeaderNote(std::u16string_view note = {}, NoteTone noteTone = NoteTone::Info,
               std::u16string_view noteAction = {})
        : text(note), tone(noteTone), action(noteAction) {}

    std::u16string_view text;
    NoteTone tone = NoteTone::Info;
    std::u16string_view action; // a link after the text (LOAD_CALENDAR_LABEL); empty: none
};

// What the main window's header paint reads.
struct HeaderState {
    ContentEdges edges;
    bool printHover = false;
    DisplayMode displayMode = DISPLAY_CALENDAR;
    const LoadedImage* logo = nullptr;
    const FrameList* printFrames = nullptr; // 0 normal, 1 hovered
    const FrameList* tabFrames = nullptr;   // 0, 1 calendar and hours in colour; 2, 3 the same in grey
    std::optional<YearRange> years;         // none without a document
    HeaderNote note;                        // between the print button and the logo; empty: nothing
};

// What the paint laid out, for the mouse handlers. Without a document there is no selector: the window
// keeps the one it had.
struct PaintedHeader {
    HeaderLayout layout;
    std::optional<YearSelector> selector;
};

inline constexpr std::u16string_view PRINT_LABEL = u"Распечатать";
inline constexpr std::u16string_view TAB_CALENDAR_LABEL = u"Календарь";
inline constexpr std::u16string_view TAB_HOURS_LABEL = u"Дни и часы";
inline constexpr std::u16string_view LOAD_CALENDAR_LABEL = u"Загрузить календарь…";

// The header over the skin's picture: tool band, logo, print button, content box, tabs and year selector,
// in that order, the active tab after the inactive one.
PaintedHeader PaintHeader(Graphics& graphics, const FontFactory& fonts, const HeaderState& state);

// The keyboard focus ring: a dark blue rounded frame just outside `element`; nothing for an empty rectangle.
void DrawFocusRing(Graphics& graphics, const RectF& element);
