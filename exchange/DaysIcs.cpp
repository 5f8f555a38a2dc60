#include "DaysIcs.h"

#include "ExportText.h"
#include "IcsCalendar.h"
#include "data/DateText.h"
#include "data/DayTexts.h"
#include "data/MovedDayOff.h"
#include "data/TextDecoding.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::time_t SEQUENCE_EPOCH = 946684800; // 2000-01-01 00:00:00 UTC

std::string Capitalised(std::u16string_view title) {
    std::u16string text(title);
    if (!text.empty() && text[0] >= u'а' && text[0] <= u'я')
        text[0] = static_cast<char16_t>(text[0] - (u'а' - u'А'));
    return ToUtf8(text);
}

// An all-day, transparent event of `date` with the properties every event shares.
icalcomponent* NewEvent(const CivilDate& date, const std::string& summary, const IcsSettings& settings) {
    icaltimetype end = IcsDate(date);
    icaltime_adjust(&end, 1, 0, 0, 0);
    return icalcomponent_vanew(ICAL_VEVENT_COMPONENT, icalproperty_new_uid(IcsUid(date, settings).c_str()),
                               icalproperty_new_dtstamp(IcsUtcTime(settings.stamp)),
                               icalproperty_new_lastmodified(IcsUtcTime(settings.changed)),
                               icalproperty_new_sequence(IcsSequence(settings.changed)),
                               icalproperty_new_dtstart(IcsDate(date)), icalproperty_new_dtend(end),
                               icalproperty_new_summary(IcsText(summary).c_str()),
                               icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
}

void AddDescription(icalcomponent* event, const std::string& description) {
    icalcomponent_add_property(event, icalproperty_new_description(IcsText(description).c_str()));
}

// The first description of a day off that says the day off was moved, if any.
std::optional<std::u16string> MovedDescription(const DayRow& row) {
    if (row.kind != DayKind::DayOff)
        return std::nullopt;
    for (const std::string& description : row.descriptions) {
        std::u16string text = DecodeUtf8(description);
        if (DescribesMovedDayOff(text))
            return text;
    }
    return std::nullopt;
}

void AddDay(icalcomponent* calendar, const DayRow& row, const IcsSettings& settings) {
    icalcomponent* event = NewEvent({row.year, row.month, row.day}, IcsSummary(row), settings);
    // A day off names its descriptions in the summary, but for a moved one, whose summary has the words of
    // the program.
    if ((row.kind != DayKind::DayOff || MovedDescription(row)) && !row.descriptions.empty())
        AddDescription(event, JoinedDescriptions(row));
    icalcomponent_add_component(calendar, event);
}

// The event of an export without a changed day. It takes the UID of its date, so an export made once the
// data arrive replaces it when that date has an event of its own.
void AddNothingChanged(icalcomponent* calendar, const IcsSettings& settings) {
    icalcomponent* event =
        NewEvent(settings.period.from, "Нет праздников, переносов и сокращённых дней", settings);
    AddDescription(event, "В данных за " + DottedDateText(settings.period.from) + "–" +
                              DottedDateText(settings.period.to) +
                              " нет праздников, переносов и сокращённых дней. Если данных об этом годе ещё "
                              "нет, загрузите его календарь и выгрузите дни снова.");
    icalcomponent_add_component(calendar, event);
}

} // namespace

std::string IcsSummary(const DayRow& row) {
    if (const auto moved = MovedDescription(row))
        return Capitalised(MovedDayOffWords(MovedDayOrigin(*moved), row.year, DateStyle::Numeric));
    if (row.kind == DayKind::DayOff) {
        const std::string descriptions = JoinedDescriptions(row);
        return descriptions.empty() ? "Выходной" : "Выходной: " + descriptions;
    }
    return Capitalised(DayKindTitle(row.kind, row.weeklyDayOff));
}

std::string IcsUid(const CivilDate& date, const IcsSettings& settings) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    std::string uid = text;
    if (!settings.calendarKey.empty())
        uid += '-' + IcsUidText(settings.calendarKey);
    return uid + "@" + settings.uidDomain;
}

int IcsSequence(std::time_t changed) {
    const std::time_t minutes = std::max<std::time_t>(changed - SEQUENCE_EPOCH, 0) / 60;
    return static_cast<int>(std::min<std::time_t>(minutes, 0x7FFFFFFF));
}

std::string DaysIcs(const DayRows& rows, const IcsSettings& settings) {
    return IcsCalendarText(settings, [&](icalcomponent* calendar) {
        bool any = false;
        for (const DayRow& row : rows) {
            if (!IsChangedDay(row))
                continue;
            AddDay(calendar, row, settings);
            any = true;
        }
        if (!any)
            AddNothingChanged(calendar, settings);
    });
}
