#include "exchange/DaysIcs.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::time_t STAMP = 1798761600;   // 2027-01-01 00:00:00 UTC
constexpr std::time_t CHANGED = 1790812800; // 2026-10-01 00:00:00 UTC

IcsSettings Settings(const DateRange& period = {{2027, 1, 1}, {2027, 12, 31}}) {
    return {"-//Test//Test//RU", "Календарь", "ru", "example.org", STAMP, CHANGED, period};
}

DayRow Row(int month, int day, DayKind kind, bool weeklyDayOff, std::vector<std::string> descriptions = {}) {
    DayRow row;
    row.year = 2027;
    row.month = month;
    row.day = day;
    row.kind = kind;
    row.weeklyDayOff = weeklyDayOff;
    row.shortDay = kind == DayKind::Short;
    row.working = IsWorkingDay(kind);
    row.descriptions = std::move(descriptions);
    return row;
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

struct Event {
    std::string uid, summary, description;
    int sequence = -1;
    icaltimetype start{}, end{}, stamp{}, modified{};
};

// The events as libical's own parser reads them: the calendar must parse without an error property, and
// every event have the one UID, DTSTAMP and DTSTART the format asks for.
std::vector<Event> ReadEvents(const std::string& text) {
    const std::unique_ptr<icalcomponent, ComponentFree> calendar(icalparser_parse_string(text.c_str()));
    EXPECT_TRUE(calendar);
    if (!calendar)
        return {};
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_EQ(icalcomponent_count_properties(calendar.get(), ICAL_VERSION_PROPERTY), 1);
    EXPECT_EQ(icalcomponent_count_properties(calendar.get(), ICAL_PRODID_PROPERTY), 1);
    std::vector<Event> events;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(calendar.get(), ICAL_ANY_COMPONENT)) {
        EXPECT_EQ(icalcomponent_isa(c), ICAL_VEVENT_COMPONENT);
        for (const icalproperty_kind required :
             {ICAL_UID_PROPERTY, ICAL_DTSTAMP_PROPERTY, ICAL_DTSTART_PROPERTY})
            EXPECT_EQ(icalcomponent_count_properties(c, required), 1);
        Event event;
        event.uid = icalcomponent_get_uid(c);
        event.summary = icalcomponent_get_summary(c);
        const char* description = icalcomponent_get_description(c);
        event.description = description != nullptr ? description : "";
        event.sequence = icalcomponent_get_sequence(c);
        event.start = icalcomponent_get_dtstart(c);
        event.end = icalcomponent_get_dtend(c);
        event.stamp = icalcomponent_get_dtstamp(c);
        if (icalproperty* modified = icalcomponent_get_first_property(c, ICAL_LASTMODIFIED_PROPERTY))
            event.modified = icalproperty_get_lastmodified(modified);
        events.push_back(event);
    }
    return events;
}

std::string DateText(const icaltimetype& time) {
    return time.is_date ? std::string(icaltime_as_ical_string(time)) : "not a date";
}

// The title names the day's kind in the window's words; a day both worked by transfer and shortened names
// both sides.
TEST(DaysIcs, TitlesNameTheKind) {
    const std::pair<DayRow, const char*> cases[] = {
        {Row(1, 1, DayKind::DayOff, false, {"Новогодние каникулы"}), "Выходной: Новогодние каникулы"},
        {Row(1, 8, DayKind::DayOff, false, {"Рождество", "каникулы"}), "Выходной: Рождество; каникулы"},
        {Row(5, 10, DayKind::DayOff, false), "Выходной"},
        // A moved day off says so once, not «Выходной: перенесённый выходной день».
        {Row(1, 5, DayKind::DayOff, false, {"перенесённый выходной день (с 02.01)"}),
         "Перенесённый выходной день (с 02.01)"},
        {Row(12, 31, DayKind::DayOff, false, {"выходной день, перенесённый с 2.1.2027, по постановлению"}),
         "Перенесённый выходной день (с 02.01.2027)"},
        {Row(5, 10, DayKind::DayOff, false, {"Перенесённый выходной день"}), "Перенесённый выходной день"},
        {Row(2, 20, DayKind::Transfer, true), "Рабочий день по переносу"},
        {Row(4, 30, DayKind::Short, false), "Сокращённый предпраздничный день"},
        {Row(2, 20, DayKind::Short, true), "Рабочий день по переносу, сокращённый на 1 ч"},
    };
    for (const auto& [row, title] : cases) {
        EXPECT_EQ(IcsSummary(row), title);
        const std::vector<Event> events = ReadEvents(DaysIcs({row}, Settings()));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].summary, title);
    }
}

// Importing a newer export must update the events of the older one: the UID is the date and the calendar,
// whatever the date has become, and SEQUENCE and LAST-MODIFIED follow the time the data changed.
TEST(DaysIcs, ANewerExportUpdatesTheSameEvents) {
    const IcsSettings older = Settings();
    IcsSettings newer = Settings();
    newer.changed = CHANGED + 86400;
    newer.stamp = STAMP + 86400;
    const std::vector<Event> before = ReadEvents(DaysIcs({Row(12, 31, DayKind::Short, false)}, older));
    const std::vector<Event> after =
        ReadEvents(DaysIcs({Row(12, 31, DayKind::DayOff, false, {"перенесённый выходной"})}, newer));
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(before[0].uid, "20271231-ru@example.org");
    EXPECT_EQ(after[0].uid, before[0].uid);
    EXPECT_EQ(before[0].sequence, IcsSequence(CHANGED));
    EXPECT_EQ(after[0].sequence, before[0].sequence + 24 * 60);
    EXPECT_EQ(icaltime_as_timet(after[0].modified), newer.changed);
    EXPECT_EQ(icaltime_as_timet(after[0].stamp), newer.stamp);
    EXPECT_TRUE(icaltime_is_utc(after[0].modified));
}

TEST(DaysIcs, UidsTellDatesAndCalendarsApart) {
    IcsSettings other = Settings();
    other.calendarKey = "ru/Татарстан 2";
    EXPECT_EQ(IcsUid({2027, 1, 1}, Settings()), "20270101-ru@example.org");
    EXPECT_NE(IcsUid({2027, 1, 2}, Settings()), IcsUid({2027, 1, 1}, Settings()));
    EXPECT_EQ(IcsUid({2027, 1, 1}, other),
              "20270101-ru%2F%D0%A2%D0%B0%D1%82%D0%B0%D1%80%D1%81%D1%82%D0%B0%D0%BD%202"
              "@example.org");
    other.calendarKey.clear();
    EXPECT_EQ(IcsUid({2027, 1, 1}, other), "20270101@example.org");
}

TEST(DaysIcs, SequenceCountsMinutesAndNeverGoesBelowZero) {
    const std::pair<std::time_t, int> cases[] = {
        {0, 0}, {946684800, 0}, {946684859, 0}, {946684860, 1}, {CHANGED, 14068800}, {-1, 0},
    };
    for (const auto& [changed, sequence] : cases)
        EXPECT_EQ(IcsSequence(changed), sequence) << changed;
}

// Descriptions may hold any character; the file holds no control character but its line ends and tabs,
// and the reader gets the text with spaces in their place.
TEST(DaysIcs, ControlCharactersNeverReachTheFile) {
    const DayRows rows = {
        Row(1, 12, DayKind::DayOff, false, {"ctl\x01\x1b[31mred\x7f end\rok"}),
        Row(2, 20, DayKind::Short, true, {"next\xc2\x85line", "two\nlines\tand tab"}),
    };
    const std::string text = DaysIcs(rows, Settings());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool lineEnd =
            text.compare(i, 2, "\r\n") == 0 || (i > 0 && text.compare(i - 1, 2, "\r\n") == 0);
        EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || byte == '\t' || lineEnd) << "byte " << i;
    }
    EXPECT_EQ(text.find("\xc2\x85"), std::string::npos);
    const std::vector<Event> events = ReadEvents(text);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].summary, "Выходной: ctl  [31mred  end ok");
    EXPECT_EQ(events[1].description, "next line; two\nlines\tand tab");
}

// The format wants at least one component: a period without a changed day holds one transparent note on
// its first date, with that date's UID, so an export made once data arrive takes its place.
TEST(DaysIcs, APeriodWithoutChangedDaysIsStillACalendar) {
    const DateRange period{{2040, 3, 1}, {2040, 3, 10}};
    for (const DayRows& rows : {DayRows{}, DayRows{Row(3, 2, DayKind::Work, false)}}) {
        const std::string text = DaysIcs(rows, Settings(period));
        const std::vector<Event> events = ReadEvents(text);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].uid, IcsUid(period.from, Settings()));
        EXPECT_EQ(DateText(events[0].start), "20400301");
        EXPECT_EQ(DateText(events[0].end), "20400302");
        EXPECT_EQ(events[0].summary, "Нет праздников, переносов и сокращённых дней");
        EXPECT_NE(events[0].description.find("01.03.2040–10.03.2040"), std::string::npos);
        EXPECT_NE(text.find("TRANSP:TRANSPARENT"), std::string::npos);
    }
}

} // namespace
