#include "PageLegend.h"

#include "data/CalendarDoc.h"
#include "data/HolidayMatch.h"
#include "data/MessageText.h"
#include "data/MovedDayOff.h"
#include "data/TextDecoding.h"
#include "page/DayWording.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

struct Group {
    CivilDate from;
    CivilDate to;
    std::u16string text;
    bool extendable = false; // moved days and working days stand alone
};

bool OffThroughout(const DayClassifier& days, const CivilDate& after, const CivilDate& before) {
    for (std::int32_t n = DayNumberOf(after) + 1; n < DayNumberOf(before); ++n) {
        if (IsWorkingDay(days.ClassifyDayNumber(n)))
            return false;
    }
    return true;
}

} // namespace

std::vector<LegendEntry> LegendEntries(const DayClassifier& days, const HolidayList& records, int year) {
    std::vector<const HolidayRecord*> ofYear;
    for (const HolidayRecord& record : records) {
        if (record.year == year && MatchedDayNumber(record))
            ofYear.push_back(&record);
    }
    std::sort(ofYear.begin(), ofYear.end(), [](const HolidayRecord* a, const HolidayRecord* b) {
        return std::tie(a->month, a->day, a->sequence) < std::tie(b->month, b->day, b->sequence);
    });

    std::vector<Group> groups;
    for (const HolidayRecord* record : ofYear) {
        const CivilDate date{record->year, record->month, record->day};
        const DayKind kind = days.Classify(date);
        if (record->kind == HOLIDAY_WORKDAY) {
            const bool onDayOff = days.IsWeekend(WeekdayOf(date.year, date.month, date.day));
            if (IsWorkingDay(kind) && onDayOff)
                groups.push_back(
                    {date, date, record->text.empty() ? u"рабочий день по переносу" : record->text});
            continue;
        }
        if (record->kind != HOLIDAY_DAYOFF || IsWorkingDay(kind))
            continue;
        if (DescribesMovedDayOff(record->text)) {
            groups.push_back(
                {date, date, MovedDayOffWords(MovedDayOrigin(record->text), year, DateStyle::Words)});
            continue;
        }
        const std::u16string text = record->text.empty() ? u"нерабочий день" : record->text;
        const auto open = std::find_if(groups.rbegin(), groups.rend(), [&](const Group& g) {
            return g.extendable && g.text == text && OffThroughout(days, g.to, date);
        });
        if (open != groups.rend())
            open->to = date;
        else
            groups.push_back({date, date, text, true});
    }

    std::vector<LegendEntry> entries;
    entries.reserve(groups.size());
    for (const Group& g : groups)
        entries.push_back({DateRangeText(g.from, g.to), g.text});
    return entries;
}

LegendContent MakeLegendContent(const CCalendarDoc& doc) {
    LegendContent content;
    content.entries = LegendEntries(doc.Days(), doc.Holidays(), doc.Year());
    if (const std::u16string* source = doc.YearSourceOf(doc.Year()))
        content.source = u"Источник: " + *source;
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
