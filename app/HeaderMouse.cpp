#include "HeaderMouse.h"

#include <algorithm>

namespace {

// The year of the cell under the point, when it is not the current one.
std::optional<std::int32_t> OtherYearAt(const HeaderHitState& state, float x, float y) {
    if (!state.documentYear)
        return std::nullopt;
    const std::size_t count = std::min(state.selector.years.size(), state.selector.rects.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (Contains(state.selector.rects[k], x, y) && state.selector.years[k] != *state.documentYear)
            return state.selector.years[k];
    }
    return std::nullopt;
}

} // namespace

HeaderClick HitTestHeaderClick(const HeaderHitState& state, float x, float y) {
    const HeaderLayout& layout = state.layout;
    if (Contains(layout.print, x, y))
        return {HeaderClickAction::Print};
    if (Contains(layout.link, x, y))
        return {HeaderClickAction::OpenWebSite};
    if (Contains(layout.noteAction, x, y))
        return {HeaderClickAction::LoadCalendar};
    if (Contains(layout.band, x, y) || Contains(layout.content, x, y))
        return {HeaderClickAction::Nothing};
    const bool onCalendar = Contains(layout.tabCalendar, x, y);
    const bool onHours = Contains(layout.tabHours, x, y);
    if ((onCalendar && state.displayMode == DISPLAY_CALENDAR) ||
        (onHours && state.displayMode == DISPLAY_HOURS))
        return {HeaderClickAction::Nothing};
    if (!state.documentYear)
        return {HeaderClickAction::PassToSkin};
    if (onCalendar)
        return {HeaderClickAction::ShowCalendar};
    if (onHours)
        return {HeaderClickAction::ShowHours};
    if (const auto year = OtherYearAt(state, x, y))
        return {HeaderClickAction::SelectYear, *year};
    return {HeaderClickAction::PassToSkin};
}

HeaderMove TrackHeaderMove(const HeaderHitState& state, bool printHover, float x, float y) {
    const HeaderLayout& layout = state.layout;
    if (Contains(layout.print, x, y))
        return {true, !printHover, HeaderCursor::Hand};
    HeaderMove move{false, printHover, HeaderCursor::PassToSkin};
    if (Contains(layout.link, x, y) || Contains(layout.noteAction, x, y))
        move.cursor = HeaderCursor::Hand;
    else if (Contains(layout.content, x, y) || Contains(layout.band, x, y))
        move.cursor = HeaderCursor::Arrow;
    else if (Contains(layout.tabCalendar, x, y) && state.displayMode != DISPLAY_CALENDAR)
        move.cursor = HeaderCursor::Hand;
    else if (Contains(layout.tabHours, x, y) && state.displayMode != DISPLAY_HOURS)
        move.cursor = HeaderCursor::Hand;
    else if (OtherYearAt(state, x, y))
        move.cursor = HeaderCursor::Hand;
    return move;
}
