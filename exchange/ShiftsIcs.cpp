#include "ShiftsIcs.h"

#include "DaysIcs.h"
#include "ExportText.h"
#include "IcsCalendar.h"
#include "data/DateText.h"

#include <cstdio>

namespace {

icaltimetype LocalTime(const CivilDate& date, int minute) {
    icaltimetype time = icaltime_null_time();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    time.hour = minute / 60;
    time.minute = minute % 60;
    return time;
}

void AddCommon(icalcomponent* event, const std::string& uid, const IcsSettings& settings) {
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(IcsUtcTime(settings.stamp)));
    icalcomponent_add_property(event, icalproperty_new_lastmodified(IcsUtcTime(settings.changed)));
    icalcomponent_add_property(event, icalproperty_new_sequence(IcsSequence(settings.changed)));
}

void AddShift(icalcomponent* calendar, const ShiftEvent& shift, const IcsSettings& settings) {
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    AddCommon(event, ShiftUid(shift.date, shift.code, settings), settings);
    const icaltimetype start = LocalTime(shift.date, shift.startMinute);
    icaltimetype end = start;
    icaltime_adjust(&end, 0, 0, shift.lengthMinutes, 0);
    icalcomponent_add_property(event, icalproperty_new_dtstart(start));
    icalcomponent_add_property(event, icalproperty_new_dtend(end));
    icalcomponent_add_property(event, icalproperty_new_summary(IcsText(shift.summary).c_str()));
    if (!shift.description.empty())
        icalcomponent_add_property(event, icalproperty_new_description(IcsText(shift.description).c_str()));
    icalcomponent_add_component(calendar, event);
}

// The note of a period without a shift, under the UID of its date with no code.
void AddNoShift(icalcomponent* calendar, const IcsSettings& settings) {
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    AddCommon(event, ShiftUid(settings.period.from, {}, settings), settings);
    icaltimetype end = IcsDate(settings.period.from);
    icaltime_adjust(&end, 1, 0, 0, 0);
    icalcomponent_add_property(event, icalproperty_new_dtstart(IcsDate(settings.period.from)));
    icalcomponent_add_property(event, icalproperty_new_dtend(end));
    icalcomponent_add_property(event, icalproperty_new_summary("Нет смен"));
    icalcomponent_add_property(
        event,
        icalproperty_new_description(IcsText("В графике нет смен за " + DottedDateText(settings.period.from) +
                                             "–" + DottedDateText(settings.period.to) + ".")
                                         .c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar, event);
}

} // namespace

std::string ShiftUid(const CivilDate& date, const std::string& code, const IcsSettings& settings) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return std::string(text) + "-" + IcsUidText(code, "-") + "-" + IcsUidText(settings.calendarKey, "-") +
           "@" + settings.uidDomain;
}

std::string ShiftsIcs(const ShiftEvents& events, const IcsSettings& settings) {
    return IcsCalendarText(settings, [&](icalcomponent* calendar) {
        for (const ShiftEvent& shift : events)
            AddShift(calendar, shift, settings);
        if (events.empty())
            AddNoShift(calendar, settings);
    });
}
