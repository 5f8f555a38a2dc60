#include "DayRow.h"

#include "data/DateText.h"
#include "data/TextDecoding.h"
#include "data/WorkCalendar.h"

#include <algorithm>

bool IsChangedDay(const DayRow& row) {
    return row.kind == DayKind::DayOff || row.kind == DayKind::Transfer || row.shortDay;
}

std::string IsoDate(const DayRow& row) {
    return IsoDateText({row.year, row.month, row.day});
}

std::string JoinedDescriptions(const DayRow& row) {
    std::string joined;
    for (const std::string& description : row.descriptions) {
        if (!joined.empty())
            joined += "; ";
        joined += description;
    }
    return joined;
}

namespace {

DayRow MakeDayRow(const WorkCalendar& calendar, std::int32_t number, bool recorded) {
    const DayClassifier& days = calendar.Days();
    const CivilDate date = DateOfDayNumber(number);
    const int weekday = WeekdayOfDayNumber(number); // 1 = Sunday
    DayRow row;
    row.year = date.year;
    row.month = date.month;
    row.day = date.day;
    row.isoWeekday = weekday == SUNDAY ? 7 : weekday - 1;
    row.kind = days.ClassifyDayNumber(number);
    row.weeklyDayOff = days.IsWeekend(weekday);
    row.working = IsWorkingDay(row.kind);
    row.shortDay = row.kind == DayKind::Short;
    // The day's share of the norm: the hours the norm counts by, whatever the week.
    row.hours40 = static_cast<int>(NormTenths(calendar.Count({date, date}), 40) / 10);
    if (recorded) {
        for (const DayNote& note : calendar.Notes(date))
            row.descriptions.push_back(ToUtf8(note.text));
    }
    return row;
}

} // namespace

DayRows MakeDayRows(const WorkCalendar& calendar, const DateRange& range, DaySelection selection) {
    DayRows rows;
    const std::int32_t first = DayNumberOf(range.from);
    const std::int32_t last = DayNumberOf(range.to);
    // Only dates with records have descriptions: walk the sorted marks beside the days.
    const auto marks = calendar.Days().Marks();
    auto mark = std::lower_bound(marks.begin(), marks.end(), first,
                                 [](const DayMark& m, std::int32_t number) { return m.dayNumber < number; });
    if (selection == DaySelection::Recorded) {
        for (; mark != marks.end() && mark->dayNumber <= last; ++mark)
            rows.push_back(MakeDayRow(calendar, mark->dayNumber, true));
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(DaysIn(range)));
    for (std::int32_t number = first; number <= last; ++number) {
        const bool recorded = mark != marks.end() && mark->dayNumber == number;
        rows.push_back(MakeDayRow(calendar, number, recorded));
        if (recorded)
            ++mark;
    }
    return rows;
}
