#include "HeaderElement.h"

#include "HeaderPainter.h"
#include "ProductInfo.h"

#include <algorithm>
#include <string>

HeaderElement NextHeaderElement(HeaderElement element, bool forward) {
    const auto* at = std::find(HEADER_TAB_ORDER.begin(), HEADER_TAB_ORDER.end(), element);
    const auto index = static_cast<std::size_t>(at - HEADER_TAB_ORDER.begin());
    const std::size_t count = HEADER_TAB_ORDER.size();
    return HEADER_TAB_ORDER[(index + (forward ? 1 : count - 1)) % count];
}

std::u16string_view HeaderElementName(HeaderElement element, bool restore) {
    switch (element) {
    case HeaderElement::CalendarTab:
        return TAB_CALENDAR_LABEL;
    case HeaderElement::HoursTab:
        return TAB_HOURS_LABEL;
    case HeaderElement::Years:
        return u"Год";
    case HeaderElement::Print:
        return PRINT_LABEL;
    case HeaderElement::Region:
        return u"Регион";
    case HeaderElement::Week:
        return u"Неделя";
    case HeaderElement::LoadCalendar:
        return LOAD_CALENDAR_LABEL;
    case HeaderElement::Logo:
        // It opens the web site a packager named, else the user's guide.
        return std::string_view(TARVELO_WEBSITE).empty() ? u"Руководство пользователя" : u"Сайт программы";
    case HeaderElement::Minimize:
        return u"Свернуть";
    case HeaderElement::Maximize:
        return restore ? u"Восстановить" : u"Развернуть";
    case HeaderElement::Close:
        return u"Закрыть";
    }
    return {};
}

std::u16string_view HeaderElementShortcut(HeaderElement element) {
    switch (element) {
    case HeaderElement::CalendarTab:
    case HeaderElement::HoursTab:
        return u"Ctrl+Tab";
    case HeaderElement::Years:
        return u"PageUp, PageDown, Home";
    case HeaderElement::Print:
        return u"Ctrl+P";
    case HeaderElement::LoadCalendar:
        return u"Ctrl+O";
    case HeaderElement::Maximize:
        return u"F11";
    case HeaderElement::Close:
        return u"Esc";
    case HeaderElement::Region:
    case HeaderElement::Week:
    case HeaderElement::Logo:
    case HeaderElement::Minimize:
        break;
    }
    return {};
}

std::u16string HeaderElementTooltip(HeaderElement element, bool restore) {
    std::u16string text(HeaderElementName(element, restore));
    const std::u16string_view shortcut = HeaderElementShortcut(element);
    if (!shortcut.empty())
        text.append(u" (").append(shortcut).append(u")");
    return text;
}
