#include "DayRow.h"

#include "data/DateText.h"
#include "data/DayClassifier.h"
#include "data/PeriodNorms.h"
#include "data/TextDecoding.h"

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

DayRow MakeDayRow(const DayClassifier& days, std::int32_t number, bool recorded) {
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
    const PeriodNorms norms{1, row.working ? 1 : 0, row.working ? 0 : 1, row.shortDay ? 1 : 0};
    row.hours40 = static_cast<int>(HoursTenths(norms, 40) / 10);
    if (recorded) {
        for (const DayNote& note : days.Notes(date))
            row.descriptions.push_back(ToUtf8(note.text));
    }
    return row;
}

} // namespace

DayRows MakeDayRows(const DayClassifier& days, const DateRange& range, DaySelection selection) {
    DayRows rows;
    const std::int32_t first = DayNumberOf(range.from);
    const std::int32_t last = DayNumberOf(range.to);
    // Only dates with records have descriptions: walk the sorted marks beside the days.
    const auto marks = days.Marks();
    auto mark = std::lower_bound(marks.begin(), marks.end(), first,
                                 [](const DayMark& m, std::int32_t number) { return m.dayNumber < number; });
    if (selection == DaySelection::Recorded) {
        for (; mark != marks.end() && mark->dayNumber <= last; ++mark)
            rows.push_back(MakeDayRow(days, mark->dayNumber, true));
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(DaysIn(range)));
    for (std::int32_t number = first; number <= last; ++number) {
        const bool recorded = mark != marks.end() && mark->dayNumber == number;
        rows.push_back(MakeDayRow(days, number, recorded));
        if (recorded)
            ++mark;
    }
    return rows;
}
