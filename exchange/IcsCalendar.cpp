#include "IcsCalendar.h"

#include "ExportText.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

struct CharFree {
    void operator()(char* text) const { std::free(text); }
};

bool IsUidCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

} // namespace

std::string IcsCalendarText(const IcsSettings& settings, const std::function<void(icalcomponent*)>& fill) {
    icalproperty* name = icalproperty_new_x(IcsText(settings.calendarName).c_str());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    // No METHOD: the file is a snapshot to import, not a scheduling message (which would want an ORGANIZER).
    const std::unique_ptr<icalcomponent, ComponentFree> calendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid(IcsText(settings.productId).c_str()),
                            icalproperty_new_calscale("GREGORIAN"), name, nullptr));
    fill(calendar.get());
    const std::unique_ptr<char, CharFree> text(icalcomponent_as_ical_string_r(calendar.get()));
    return text ? std::string(text.get()) : std::string();
}

icaltimetype IcsDate(const CivilDate& date) {
    icaltimetype time = icaltime_null_date();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    return time;
}

icaltimetype IcsUtcTime(std::time_t time) {
    return icaltime_from_timet_with_zone(time, 0, icaltimezone_get_utc_timezone());
}

std::string IcsUidText(std::string_view text, std::string_view alsoEscaped) {
    std::string uid;
    for (const char c : text) {
        if (IsUidCharacter(c) && alsoEscaped.find(c) == std::string_view::npos) {
            uid += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        uid += escape;
    }
    return uid;
}
