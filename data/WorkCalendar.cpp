#include "WorkCalendar.h"

#include "HolidayMatch.h"
#include "MovedDayOff.h"
#include "StatutoryHolidays.h"
#include "WorkWeek.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr WeekendDays SUNDAY_ONLY{true, false, false, false, false, false, false};

bool Holds(const std::vector<std::int32_t>& sorted, std::int32_t value) {
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

std::vector<int> YearsOf(const HolidayList& records) {
    std::vector<int> years;
    for (const HolidayRecord& record : records) {
        if (MatchedDayNumber(record))
            years.push_back(record.year);
    }
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

bool IsRegionalHoliday(const HolidayRecord& record) {
    return record.kind == HOLIDAY_DAYOFF && !DescribesMovedDayOff(record.text);
}

// The day a moved day off names as its origin, in the record's year unless the text gives one.
std::optional<CivilDate> OriginOf(const HolidayRecord& record) {
    const std::optional<DayOrigin> origin = MovedDayOrigin(record.text);
    if (!origin)
        return std::nullopt;
    const CivilDate date{origin->year != 0 ? origin->year : record.year, origin->month, origin->day};
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

void SortUnique(std::vector<std::int32_t>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

using DayMarks = std::map<std::int32_t, DayMark>;

DayMark& MarkOf(DayMarks& marks, std::int32_t day) {
    DayMark& m = marks[day];
    m.dayNumber = day;
    return m;
}

bool IsSundayNumber(std::int32_t day) {
    return WeekdayOfDayNumber(day) == SUNDAY;
}

// The public holidays of the years the federal records hold, and the region's.
std::vector<std::int32_t> PublicHolidays(const std::vector<int>& federalYears,
                                         std::vector<std::int32_t> regional) {
    std::vector<std::int32_t> holidays = std::move(regional);
    for (const int year : federalYears) {
        for (CivilDate date{year, 1, 1}; date.year == year; date = DateOfDayNumber(DayNumberOf(date) + 1)) {
            if (IsStatutoryHoliday(date))
                holidays.push_back(DayNumberOf(date));
        }
    }
    SortUnique(holidays);
    return holidays;
}

// The moved days off the six-day week cannot follow: their origin unknown (kept off), or not a Sunday (left
// out).
struct SixDayTransfers {
    std::vector<std::int32_t>& unknownOrigins;
    std::vector<std::int32_t>& ignored;
};

// The records' days on the six-day week: a Sunday made a working day works, a day off by its own act is off,
// and a moved day off only when it comes from a Sunday.
void MarkSixDayRecords(const HolidayList& records, const std::vector<std::int32_t>& holidays, DayMarks& marks,
                       SixDayTransfers& transfers) {
    for (const HolidayRecord& record : records) {
        const std::optional<std::int32_t> day = MatchedDayNumber(record);
        if (!day || Holds(holidays, *day))
            continue;
        if (record.kind == HOLIDAY_WORKDAY) {
            // A Saturday works anyway; a Sunday made a working day is worked on both weeks.
            if (IsSundayNumber(*day))
                MarkOf(marks, *day).work = true;
            continue;
        }
        if (record.kind != HOLIDAY_DAYOFF)
            continue; // the shortened days follow from the six-day week's own holidays
        if (!DescribesMovedDayOff(record.text)) {
            MarkOf(marks, *day).off = true; // a day off by its own act, whatever the week
            continue;
        }
        const std::optional<CivilDate> origin = OriginOf(record);
        if (!origin) {
            transfers.unknownOrigins.push_back(*day);
            MarkOf(marks, *day).off = true;
        } else if (IsSundayNumber(DayNumberOf(*origin))) {
            MarkOf(marks, *day).off = true;
        } else {
            transfers.ignored.push_back(*day);
        }
    }
}

// The working day right before a public holiday is an hour shorter (art. 95, part 1); a day both worked and
// off is off. The marks in day order.
std::vector<DayMark> FinishSixDayMarks(DayMarks& marks, const std::vector<std::int32_t>& holidays) {
    for (const std::int32_t holiday : holidays) {
        const std::int32_t eve = holiday - 1;
        const auto it = marks.find(eve);
        const bool off = it != marks.end() && it->second.off;
        const bool works = !IsSundayNumber(eve) || (it != marks.end() && it->second.work);
        if (works && !off)
            MarkOf(marks, eve).shortened = true;
    }
    std::vector<DayMark> list;
    list.reserve(marks.size());
    for (const auto& [day, m] : marks) {
        DayMark copy = m;
        if (copy.work && copy.off)
            copy.work = false;
        list.push_back(copy);
    }
    return list;
}

} // namespace

WorkCalendar::WorkCalendar() : WorkCalendar({}, DEFAULT_WEEKDAY_KINDS, std::nullopt, {}) {}

WorkCalendar::WorkCalendar(const HolidayList& federal, const WeekdayKinds& kinds,
                           std::optional<RegionalRecords> region, const CalendarBasis& basis)
    : m_basis(basis), m_fiveDay(region ? DayClassifier(federal, kinds, region->records, region->name)
                                       : DayClassifier(federal, kinds)),
      m_federalYears(YearsOf(federal)) {
    if (region) {
        m_regionalYears = YearsOf(region->records);
        for (const HolidayRecord& record : region->records) {
            const std::optional<std::int32_t> day = MatchedDayNumber(record);
            if (day && IsRegionalHoliday(record))
                m_regionalHolidays.push_back(*day);
        }
        SortUnique(m_regionalHolidays);
    }
    if (!FollowsFiveDayWeek(m_fiveDay.Weekend()))
        m_legalNorm = region ? DayClassifier(federal, DEFAULT_WEEKDAY_KINDS, region->records, region->name)
                             : DayClassifier(federal, DEFAULT_WEEKDAY_KINDS);
    if (m_basis.week == WeekType::Six)
        BuildSixDayWeek(federal, region);
}

void WorkCalendar::BuildSixDayWeek(const HolidayList& federal, std::optional<RegionalRecords> region) {
    DayMarks marks;
    const std::vector<std::int32_t> holidays = PublicHolidays(m_federalYears, m_regionalHolidays);
    for (const std::int32_t day : holidays)
        MarkOf(marks, day).off = true;
    SixDayTransfers transfers{m_unknownOrigins, m_ignoredTransfers};
    MarkSixDayRecords(federal, holidays, marks, transfers);
    if (region)
        MarkSixDayRecords(region->records, holidays, marks, transfers);
    SortUnique(m_unknownOrigins);
    SortUnique(m_ignoredTransfers);
    m_week = DayClassifier(SUNDAY_ONLY, FinishSixDayMarks(marks, holidays));
}

std::vector<DayNote> WorkCalendar::Notes(const CivilDate& date) const {
    std::vector<DayNote> notes = m_fiveDay.Notes(date);
    if (!m_week)
        return notes;
    const std::int32_t day = DayNumberOf(date);
    const bool ignored = Holds(m_ignoredTransfers, day);
    const bool unknown = Holds(m_unknownOrigins, day);
    for (DayNote& note : notes) {
        if (note.kind == HOLIDAY_SHORTDAY || note.kind == HOLIDAY_WORKDAY) {
            // The five-day week's shortened and worked days say nothing of the six-day week's.
            note.text.clear();
            continue;
        }
        if (note.kind != HOLIDAY_DAYOFF || !DescribesMovedDayOff(note.text))
            continue;
        if (ignored)
            note.text += u" — перенос по пятидневной неделе не применяется";
        else if (unknown)
            note.text += u" — день, с которого перенесён выходной, не указан: перенос применён как по "
                         u"пятидневной неделе";
    }
    std::erase_if(notes, [](const DayNote& note) { return note.text.empty(); });
    return notes;
}

bool WorkCalendar::IsPublicHoliday(const CivilDate& date) const {
    return IsStatutoryHoliday(date) || Holds(m_regionalHolidays, DayNumberOf(date));
}

bool WorkCalendar::AwaitsDecree(const CivilDate& date) const {
    return IsStatutoryHoliday(date) && !HasFederalDataFor(date.year);
}

std::vector<PublicHoliday> WorkCalendar::PublicHolidaysOf(int year) const {
    std::vector<PublicHoliday> holidays;
    const DayClassifier& days = Days();
    const auto weekend = [&days](const CivilDate& date) {
        return days.IsWeekend(WeekdayOf(date.year, date.month, date.day));
    };
    for (CivilDate date{year, 1, 1}; date.year == year; date = DateOfDayNumber(DayNumberOf(date) + 1)) {
        const bool statutory = IsStatutoryHoliday(date);
        const bool regional = !statutory && Holds(m_regionalHolidays, DayNumberOf(date));
        if (!statutory && !regional)
            continue;
        PublicHoliday holiday{date, {}, regional, weekend(date), std::nullopt};
        for (const DayNote& note : m_fiveDay.Notes(date)) {
            if (note.kind == HOLIDAY_DAYOFF && note.regional == regional &&
                !DescribesMovedDayOff(note.text)) {
                holiday.name = note.text;
                break;
            }
        }
        if (holiday.name.empty())
            holiday.name = std::u16string(StatutoryHolidayName(date));
        holidays.push_back(std::move(holiday));
    }
    // Where a holiday on a day off gave a day off elsewhere, the records name it as its origin.
    const auto marks = Days().Marks();
    for (const DayMark& mark : marks) {
        if (!mark.off)
            continue;
        const CivilDate moved = DateOfDayNumber(mark.dayNumber);
        if (moved.year < year - 1 || moved.year > year + 1 || Holds(m_ignoredTransfers, mark.dayNumber))
            continue;
        for (const DayNote& note : m_fiveDay.Notes(moved)) {
            if (note.kind != HOLIDAY_DAYOFF || !DescribesMovedDayOff(note.text))
                continue;
            const std::optional<DayOrigin> origin = MovedDayOrigin(note.text);
            if (!origin)
                continue;
            const int originYear = origin->year != 0 ? origin->year : moved.year;
            for (PublicHoliday& holiday : holidays) {
                if (holiday.onWeekend && holiday.date == CivilDate{originYear, origin->month, origin->day})
                    holiday.movedTo = moved;
            }
        }
    }
    return holidays;
}

PeriodCount WorkCalendar::Count(const DateRange& period, std::span<const DateRange> exceptions) const {
    PeriodCount count;
    count.basis = Hours();
    count.week = m_basis.week;
    if (period.to < period.from)
        return count;
    count.days = ComputePeriodNorms(Days(), period, exceptions);
    count.norm = &NormDays() == &Days() ? count.days : ComputePeriodNorms(NormDays(), period, exceptions);
    for (const DaySpan& span : SpansToCount(period, exceptions)) {
        for (std::int32_t day = span.first; day <= span.last; ++day) {
            if (IsPublicHoliday(DateOfDayNumber(day)))
                ++count.publicHolidays;
        }
    }
    return count;
}

PeriodNorms WorkCalendar::LegalNormDays(const DateRange& period,
                                        std::span<const DateRange> exceptions) const {
    return ComputePeriodNorms(m_legalNorm ? *m_legalNorm : m_fiveDay, period, exceptions);
}

HoursBasis WorkCalendar::Hours() const {
    if (m_basis.week == WeekType::Six)
        return HoursBasis::LegalNorm;
    return FollowsFiveDayWeek(m_fiveDay.Weekend()) ? HoursBasis::LegalNorm : HoursBasis::Schedule;
}

std::string WorkCalendar::HoursWarning() const {
    return Hours() == HoursBasis::Schedule ? ScheduleHoursWarning(m_fiveDay.Weekend()) : std::string();
}

std::u16string WorkCalendar::WeekNote() const {
    if (m_basis.week != WeekType::Six)
        return {};
    return u"Шестидневная неделя: выходные — воскресенье и нерабочие праздничные дни, действуют только "
           u"переносы "
           u"с воскресенья; часы — норма по пятидневной неделе (приказ № 588н)";
}

bool WorkCalendar::HasFederalDataFor(int year) const {
    return Holds(m_federalYears, year);
}

bool WorkCalendar::HasRegionalDataFor(int year) const {
    return Holds(m_regionalYears, year);
}
