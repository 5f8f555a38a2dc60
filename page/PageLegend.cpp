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

std::optional<std::u16string> MovedNote(const std::vector<DayNote>& notes) {
    for (const DayNote& note : notes) {
        if (note.kind == HOLIDAY_DAYOFF && DescribesMovedDayOff(note.text))
            return note.text;
    }
    return std::nullopt;
}

std::optional<std::u16string> OwnNote(const std::vector<DayNote>& notes, HolidayKind kind) {
    for (const DayNote& note : notes) {
        if (note.kind == kind && !DescribesMovedDayOff(note.text))
            return note.text;
    }
    return std::nullopt;
}

} // namespace

std::vector<LegendEntry> LegendEntries(const WorkCalendar& calendar, int year) {
    const std::vector<PublicHoliday> holidays = calendar.PublicHolidaysOf(year);
    const DayClassifier& days = calendar.Days();
    std::vector<std::pair<CivilDate, std::u16string>> daysOff; // named days off, in date order
    std::vector<Group> single;                                 // moved days and working days
    std::vector<CivilDate> moved;                              // the dates of `single`'s moved days off
    for (CivilDate date{year, 1, 1}; date.year == year; date = AddDays(date, 1)) {
        const DayKind kind = calendar.Kind(date);
        if (calendar.IsPublicHoliday(date)) {
            const auto holiday = std::find_if(holidays.begin(), holidays.end(),
                                              [&](const PublicHoliday& h) { return h.date == date; });
            // A year without federal data names none of the Labour Code's: the page's note says why.
            const bool known =
                holiday != holidays.end() && (holiday->regional || calendar.HasFederalDataFor(year));
            if (!IsWorkingDay(kind) && known)
                daysOff.emplace_back(date, holiday->name);
            continue;
        }
        const std::vector<DayNote> notes = calendar.Notes(date);
        if (IsWorkingDay(kind)) {
            if (days.IsWeekend(WeekdayOf(date.year, date.month, date.day))) {
                const auto own = OwnNote(notes, HOLIDAY_WORKDAY);
                single.push_back({{{date, date}}, own && !own->empty() ? *own : u"рабочий день по переносу"});
            }
            continue;
        }
        if (const auto note = MovedNote(notes); note && kind == DayKind::DayOff) {
            single.push_back(
                {{{date, date}}, MovedDayOffWords(MovedDayOrigin(*note), year, DateStyle::Words)});
            moved.push_back(date);
            continue;
        }
        // Any other day off by the records' word, and a weekly day off the records name.
        const auto own = OwnNote(notes, HOLIDAY_DAYOFF);
        if (kind == DayKind::DayOff || own)
            daysOff.emplace_back(date, own && !own->empty() ? *own : u"нерабочий день");
    }

    std::vector<Group> groups;
    for (const auto& dayOff : daysOff) {
        const CivilDate& date = dayOff.first;
        const std::u16string& text = dayOff.second;
        const auto open =
            std::find_if(groups.rbegin(), groups.rend(), [&text](const Group& g) { return g.text == text; });
        if (open == groups.rend())
            groups.push_back({{{date, date}}, text});
        else if (OffThroughout(calendar, open->runs.back().second, date))
            open->runs.back().second = date;
        else
            open->runs.push_back({date, date});
    }
    // A holiday alone under its name that fell on a weekly day off says where its day off moved; that
    // day then needs no line of its own.
    std::vector<CivilDate> namedMoves;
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
        namedMoves.push_back(*holiday->movedTo);
    }
    for (Group& g : single) {
        if (std::find(namedMoves.begin(), namedMoves.end(), g.runs.front().first) == namedMoves.end())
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
