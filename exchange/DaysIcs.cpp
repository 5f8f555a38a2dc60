#include "DaysIcs.h"

#include <cstdio>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct CharFree {
    void operator()(char* text) const { std::free(text); }
};

icaltimetype DateOf(const DayRow& row) {
    icaltimetype date = icaltime_null_date();
    date.year = row.year;
    date.month = row.month;
    date.day = row.day;
    return date;
}

std::string Uid(const DayRow& row, const std::string& domain) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", row.year, row.month, row.day);
    return std::string(date) + "-" + std::string(DayKindName(row.kind)) + "@" + domain;
}

void AddEvent(icalcomponent* calendar, const DayRow& row, const IcsSettings& settings,
              const icaltimetype& stamp) {
    icaltimetype end = DateOf(row);
    icaltime_adjust(&end, 1, 0, 0, 0);
    icalcomponent* event =
        icalcomponent_vanew(ICAL_VEVENT_COMPONENT, icalproperty_new_uid(Uid(row, settings.uidDomain).c_str()),
                            icalproperty_new_dtstamp(stamp), icalproperty_new_dtstart(DateOf(row)),
                            icalproperty_new_dtend(end), icalproperty_new_summary(IcsSummary(row).c_str()),
                            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
    // A day off already names its descriptions in the summary.
    if (row.kind != DayKind::DayOff && !row.descriptions.empty())
        icalcomponent_add_property(event, icalproperty_new_description(JoinedDescriptions(row).c_str()));
    icalcomponent_add_component(calendar, event);
}

} // namespace

std::string IcsSummary(const DayRow& row) {
    if (row.kind == DayKind::DayOff) {
        const std::string descriptions = JoinedDescriptions(row);
        return descriptions.empty() ? "Выходной" : "Выходной: " + descriptions;
    }
    if (row.shortDay)
        return "Сокращённый день (−1 ч)";
    return "Рабочий день по переносу";
}

std::string DaysIcs(const DayRows& rows, const IcsSettings& settings) {
    icalproperty* name = icalproperty_new_x(settings.calendarName.c_str());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    const Component calendar(icalcomponent_vanew(
        ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid(settings.productId.c_str()), icalproperty_new_calscale("GREGORIAN"),
        icalproperty_new_method(ICAL_METHOD_PUBLISH), name, nullptr));
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(settings.stamp, 0, icaltimezone_get_utc_timezone());
    for (const DayRow& row : rows) {
        if (IsChangedDay(row))
            AddEvent(calendar.get(), row, settings, stamp);
    }
    const std::unique_ptr<char, CharFree> text(icalcomponent_as_ical_string_r(calendar.get()));
    return text ? std::string(text.get()) : std::string();
}
