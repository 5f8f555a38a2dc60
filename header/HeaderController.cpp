#include "HeaderController.h"

#include <algorithm>

namespace {

bool Contains(const IntRect& rect, IntPoint at) {
    return rect.left <= at.x && at.x < rect.right && rect.top <= at.y && at.y < rect.bottom;
}

bool IsEmpty(const IntRect& rect) {
    return rect.Width() <= 0 || rect.Height() <= 0;
}

} // namespace

void HeaderController::SetPainted(PaintedHeader painted) {
    m_layout = painted.layout;
    if (painted.selector)
        m_selector = std::move(*painted.selector);
}

IntRect HeaderController::YearRect(std::int32_t year) const {
    const std::size_t count = std::min(m_selector.years.size(), m_selector.rects.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (m_selector.years[k] == year)
            return PixelRect(m_selector.rects[k]);
    }
    return {};
}

IntRect HeaderController::ElementRect(HeaderElement element, std::int32_t year) const {
    switch (element) {
    case HeaderElement::CalendarTab:
        return PixelRect(m_layout.tabCalendar);
    case HeaderElement::HoursTab:
        return PixelRect(m_layout.tabHours);
    case HeaderElement::Years:
        return YearRect(year);
    case HeaderElement::Print:
        return PixelRect(m_layout.print);
    case HeaderElement::Region:
        return PixelRect(m_layout.region);
    case HeaderElement::Week:
        return PixelRect(m_layout.week);
    case HeaderElement::LoadCalendar:
        return PixelRect(m_layout.noteAction);
    case HeaderElement::Logo:
        return PixelRect(m_layout.link);
    case HeaderElement::Minimize:
        return m_captions.minimize;
    case HeaderElement::Maximize:
        return m_captions.maximize;
    case HeaderElement::Close:
        return m_captions.close;
    }
    return {};
}

bool HeaderController::TakesFocus(HeaderElement element) const {
    if (element == HeaderElement::Years)
        return m_documentYear.has_value();
    if (element == HeaderElement::LoadCalendar)
        return !IsEmpty(ElementRect(element));
    return true;
}

HeaderElement HeaderController::Next(std::optional<HeaderElement> from, bool forward) const {
    // The first and last elements always take the focus.
    if (!from)
        return forward ? HEADER_TAB_ORDER.front() : HEADER_TAB_ORDER.back();
    HeaderElement element = *from;
    for (std::size_t k = 0; k < HEADER_TAB_ORDER.size(); ++k) {
        element = NextHeaderElement(element, forward);
        if (TakesFocus(element))
            break;
    }
    return element;
}

HeaderHit HeaderController::HitTest(IntPoint at) const {
    // The elements stand on the band and the tabs' lower edge on the content box, painted over them.
    for (const HeaderElement element : HEADER_TAB_ORDER) {
        if (element == HeaderElement::Years)
            continue;
        if (Contains(ElementRect(element), at))
            return {element};
    }
    const std::size_t count = std::min(m_selector.years.size(), m_selector.rects.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (Contains(PixelRect(m_selector.rects[k]), at))
            return {HeaderElement::Years, m_selector.years[k]};
    }
    if (Contains(PixelRect(m_layout.band), at) || Contains(PixelRect(m_layout.content), at))
        return {std::nullopt, 0, true};
    return {};
}

HeaderCommand HeaderController::Activate(HeaderElement element, std::int32_t year) const {
    switch (element) {
    case HeaderElement::CalendarTab:
    case HeaderElement::HoursTab: {
        const DisplayMode mode = element == HeaderElement::CalendarTab ? DISPLAY_CALENDAR : DISPLAY_HOURS;
        // The active tab does nothing; without a document neither does the other.
        if (!m_documentYear || mode == Mode())
            return {};
        return {mode == DISPLAY_CALENDAR ? HeaderAction::ShowCalendar : HeaderAction::ShowHours};
    }
    case HeaderElement::Years:
        if (!m_documentYear)
            return {};
        return {HeaderAction::SelectYear, year};
    case HeaderElement::Print:
        return {HeaderAction::Print};
    case HeaderElement::Region:
        return {HeaderAction::OpenRegion};
    case HeaderElement::Week:
        return {HeaderAction::OpenWeek};
    case HeaderElement::LoadCalendar:
        return {HeaderAction::LoadCalendar};
    case HeaderElement::Logo:
        return {HeaderAction::OpenWebSite};
    case HeaderElement::Minimize:
        return {HeaderAction::Minimize};
    case HeaderElement::Maximize:
        return {HeaderAction::ToggleMaximize};
    case HeaderElement::Close:
        return {HeaderAction::Close};
    }
    return {};
}

HeaderCommand HeaderController::Click(IntPoint at) const {
    const HeaderHit hit = HitTest(at);
    if (!hit.element)
        return {hit.inBox ? HeaderAction::None : HeaderAction::PassToSkin};
    switch (*hit.element) {
    case HeaderElement::Region:
    case HeaderElement::Week:
        // Their labels pass presses to the window; the drop-downs take their own.
        return {};
    case HeaderElement::Minimize:
    case HeaderElement::Maximize:
    case HeaderElement::Close:
        // The skin presses its buttons itself.
        return {HeaderAction::PassToSkin};
    case HeaderElement::CalendarTab:
    case HeaderElement::HoursTab: {
        const bool active = (*hit.element == HeaderElement::CalendarTab) == (Mode() == DISPLAY_CALENDAR);
        if (active)
            return {};
        // Without a document the inactive tab is the window's body: a press there drags it.
        const HeaderCommand command = Activate(*hit.element);
        return command.action == HeaderAction::None ? HeaderCommand{HeaderAction::PassToSkin} : command;
    }
    case HeaderElement::Years:
        // The current year's cell, like the rest of the row, drags the window.
        if (!m_documentYear || hit.year == *m_documentYear)
            return {HeaderAction::PassToSkin};
        return Activate(HeaderElement::Years, hit.year);
    case HeaderElement::Print:
    case HeaderElement::LoadCalendar:
    case HeaderElement::Logo:
        break;
    }
    return Activate(*hit.element, hit.year);
}

HeaderMove HeaderController::Move(IntPoint at) {
    const bool overPrint = HitTest(at).element == HeaderElement::Print;
    HeaderMove move{overPrint != m_printHover, HeaderCursor::PassToSkin};
    m_printHover = overPrint;
    // The cursor tells what a press would do.
    switch (Click(at).action) {
    case HeaderAction::PassToSkin:
        break;
    case HeaderAction::None:
        move.cursor = HeaderCursor::Arrow;
        break;
    default:
        move.cursor = HeaderCursor::Hand;
        break;
    }
    return move;
}

bool HeaderController::Leave() {
    const bool was = m_printHover;
    m_printHover = false;
    return was;
}

void HeaderController::SetFocus(HeaderElement element, std::int32_t year) {
    m_focus = element;
    m_focusYear = year;
    // The drop-downs draw their own focus.
    m_ringShown = element != HeaderElement::Region && element != HeaderElement::Week;
    if (element == HeaderElement::Years && IsEmpty(YearRect(year)) && m_documentYear)
        m_focusYear = *m_documentYear;
}

bool HeaderController::HideRing() {
    const bool was = m_ringShown;
    m_ringShown = false;
    return was;
}

bool HeaderController::FollowYear(std::int32_t year) {
    if (m_focus != HeaderElement::Years || IsEmpty(YearRect(year)))
        return false;
    m_focusYear = year;
    return true;
}

HeaderKeyResult HeaderController::Key(HeaderKey key) {
    if (!m_focus)
        return {};
    switch (key) {
    case HeaderKey::Activate:
        m_ringShown = true;
        return {true, false, Activate(*m_focus, m_focusYear)};
    case HeaderKey::Left:
    case HeaderKey::Right: {
        if (*m_focus != HeaderElement::Years)
            return {};
        // Years grow from left to right; the focus stops at the ends of what the selector shows.
        const std::int32_t target = m_focusYear + (key == HeaderKey::Right ? 1 : -1);
        if (IsEmpty(YearRect(target)))
            return {true, false, {}};
        m_focusYear = target;
        m_ringShown = true;
        return {true, true, {}};
    }
    }
    return {};
}
