#include "PageLegend.h"

#include "data/CalendarDoc.h"
#include "data/MessageText.h"
#include "data/MovedDayOff.h"
#include "data/TextDecoding.h"
#include "page/DayWording.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// One line of the list: runs of days under one text, each run over days off only.
struct Group {
    std::vector<std::pair<CivilDate, CivilDate>> runs;
    std::u16string text;
};

// True when every day strictly between the two is a day off and none of them is a public holiday (which
// would be named on a line of its own).
bool OffThroughout(const WorkCalendar& calendar, const CivilDate& after, const CivilDate& before) {
    for (std::int32_t n = DayNumberOf(after) + 1; n < DayNumberOf(before); ++n) {
        const CivilDate date = DateOfDayNumber(n);
        if (IsWorkingDay(calendar.Kind(date)) || calendar.IsPublicHoliday(date))
            return false;
    }
    return true;
}

// "1–6 и 8 января", "28 апреля – 1 мая".
std::u16string RunsText(const std::vector<std::pair<CivilDate, CivilDate>>& runs) {
    const bool oneMonth = std::all_of(runs.begin(), runs.end(), [&runs](const auto& run) {
        return run.first.month == runs.front().first.month && run.second.month == runs.front().first.month;
    });
    std::u16string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            text += i + 1 == runs.size() ? u" и " : u", ";
        const auto& [from, to] = runs[i];
        std::u16string run = DateRangeText(from, to);
        if (oneMonth && i + 1 < runs.size())
            run = run.substr(0, run.rfind(u' ')); // the month once, after the last run
        text += run;
    }
    return text;
}

std::optional<std::u16string> OwnNote(const std::vector<DayNote>& notes, HolidayKind kind) {
    for (const DayNote& note : notes) {
        if (note.kind == kind && !DescribesMovedDayOff(note.text))
            return note.text;
    }
    return std::nullopt;
}

// The year's named days, before they are grouped: the days off under their names in date order, each
// moved day and worked day off on a line of its own, and the dates of the moved days off among them.
struct YearDays {
    std::vector<std::pair<CivilDate, std::u16string>> daysOff;
    std::vector<Group> single;
    std::vector<CivilDate> moved;
};

// A public holiday's line, when it is a day off and its name is known: a year without federal data names
// none of the Labour Code's, and the page's note says why.
void AddPublicHoliday(YearDays& days, const WorkCalendar& calendar,
                      const std::vector<PublicHoliday>& holidays, const CivilDate& date) {
    const auto holiday = std::find_if(holidays.begin(), holidays.end(),
                                      [&](const PublicHoliday& h) { return h.date == date; });
    const bool known =
        holiday != holidays.end() && (holiday->regional || calendar.HasFederalDataFor(date.year));
    if (!IsWorkingDay(calendar.Kind(date)) && known)
        days.daysOff.emplace_back(date, holiday->name);
}

YearDays CollectYearDays(const WorkCalendar& calendar, const std::vector<PublicHoliday>& holidays, int year) {
    YearDays days;
    for (CivilDate date{year, 1, 1}; date.year == year; date = AddDays(date, 1)) {
        const DayKind kind = calendar.Kind(date);
        if (calendar.IsPublicHoliday(date)) {
            AddPublicHoliday(days, calendar, holidays, date);
            continue;
        }
        const std::vector<DayNote> notes = calendar.Notes(date);
        if (IsWorkingDay(kind)) {
            if (calendar.Days().IsWeekend(WeekdayOf(date.year, date.month, date.day))) {
                const auto own = OwnNote(notes, HOLIDAY_WORKDAY);
                days.single.push_back(
                    {{{date, date}}, own && !own->empty() ? *own : u"рабочий день по переносу"});
            }
            continue;
        }
        if (const auto note = MovedDayOffNote(calendar, date); note && kind == DayKind::DayOff) {
            days.single.push_back(
                {{{date, date}}, MovedDayOffWords(MovedDayOrigin(*note), year, DateStyle::Words)});
            days.moved.push_back(date);
            continue;
        }
        // Any other day off by the records' word, and a weekly day off the records name.
        const auto own = OwnNote(notes, HOLIDAY_DAYOFF);
        if (kind == DayKind::DayOff || own)
            days.daysOff.emplace_back(date, own && !own->empty() ? *own : u"нерабочий день");
    }
    return days;
}

// The days off under one name run together over the days off between them.
std::vector<Group> GroupDaysOff(const WorkCalendar& calendar,
                                const std::vector<std::pair<CivilDate, std::u16string>>& daysOff) {
    std::vector<Group> groups;
    for (const auto& day : daysOff) {
        const auto& [date, text] = day;
        const auto open = std::find_if(groups.rbegin(), groups.rend(),
                                       [&day](const Group& g) { return g.text == day.second; });
        if (open == groups.rend())
            groups.push_back({{{date, date}}, text});
        else if (OffThroughout(calendar, open->runs.back().second, date))
            open->runs.back().second = date;
        else
            open->runs.push_back({date, date});
    }
    return groups;
}

// A holiday alone under its name that fell on a weekly day off says where its day off moved; gives the
// days so named, which need no line of their own.
std::vector<CivilDate> NameMovedDaysOff(std::vector<Group>& groups,
                                        const std::vector<PublicHoliday>& holidays,
                                        const std::vector<CivilDate>& moved) {
    std::vector<CivilDate> named;
    for (Group& group : groups) {
        const CivilDate& from = group.runs.front().first;
        const CivilDate& to = group.runs.front().second;
        const auto holiday = std::find_if(holidays.begin(), holidays.end(),
                                          [&](const PublicHoliday& h) { return h.date == from; });
        if (group.runs.size() != 1 || from != to || holiday == holidays.end() || !holiday->onWeekend ||
            !holiday->movedTo || std::find(moved.begin(), moved.end(), *holiday->movedTo) == moved.end())
            continue;
        group.text +=
            u" (выходной перенесён на " + DayMonthText(holiday->movedTo->day, holiday->movedTo->month) + u")";
        named.push_back(*holiday->movedTo);
    }
    return named;
}

bool HasAwaitedDay(const CCalendarDoc& doc) {
    for (const CCalendarMonth& month : doc.Months()) {
        for (int day = 1; day <= month.DaysInMonth(); ++day) {
            if (month.AwaitsDecree(day))
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<LegendEntry> LegendEntries(const WorkCalendar& calendar, int year) {
    const std::vector<PublicHoliday> holidays = calendar.PublicHolidaysOf(year);
    YearDays days = CollectYearDays(calendar, holidays, year);
    std::vector<Group> groups = GroupDaysOff(calendar, days.daysOff);
    const std::vector<CivilDate> named = NameMovedDaysOff(groups, holidays, days.moved);
    for (Group& g : days.single) {
        if (std::find(named.begin(), named.end(), g.runs.front().first) == named.end())
            groups.push_back(std::move(g));
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.runs.front().first < b.runs.front().first;
    });
    std::vector<LegendEntry> entries;
    entries.reserve(groups.size());
    for (const Group& g : groups)
        entries.push_back({RunsText(g.runs), g.text});
    return entries;
}

LegendContent MakeLegendContent(const CCalendarDoc& doc) {
    LegendContent content;
    content.kinds.assign(LEGEND_KINDS.begin(), LEGEND_KINDS.end());
    if (HasAwaitedDay(doc))
        content.kinds.push_back(AWAITED_KIND);
    content.entries = LegendEntries(doc.Calendar(), doc.Year());
    std::u16string sources;
    if (const std::u16string* source = doc.YearSourceOf(doc.Year()))
        sources = *source;
    if (const std::u16string* regional = doc.RegionYearSourceOf(doc.Year()))
        sources += (sources.empty() ? u"" : u"; ") + *regional;
    if (!sources.empty())
        content.source = u"Источник: " + sources;
    // With the shipped calendar read beneath the user's file, the line says which of the two the year is
    // from.
    const HolidayProvenance& provenance = doc.Provenance();
    const auto file = provenance.yearFiles.find(doc.Year());
    if (provenance.shipped && file != provenance.yearFiles.end()) {
        const std::u16string where = file->second == provenance.shipped->path
                                         ? u"календарь программы"
                                         : u"файл " + DecodeUtf8(PathText(file->second));
        content.source =
            content.source.empty() ? u"Источник: " + where : content.source + u" (" + where + u")";
    }
    return content;
}

std::u16string LegendLine(const LegendEntry& entry) {
    return entry.dates + u" — " + entry.text;
}
