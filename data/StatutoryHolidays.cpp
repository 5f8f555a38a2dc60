#include "StatutoryHolidays.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

struct MonthDay {
    int month;
    int day;
};

// From 2013: 1–6 and 8 January the New Year holidays, 7 January Christmas.
constexpr std::array<MonthDay, 14> FROM_2013 = {{{1, 1},
                                                 {1, 2},
                                                 {1, 3},
                                                 {1, 4},
                                                 {1, 5},
                                                 {1, 6},
                                                 {1, 7},
                                                 {1, 8},
                                                 {2, 23},
                                                 {3, 8},
                                                 {5, 1},
                                                 {5, 9},
                                                 {6, 12},
                                                 {11, 4}}};
// 2005–2012: the New Year holidays were 1–5 January.
constexpr std::array<MonthDay, 12> FROM_2005 = {
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 7}, {2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}}};
// 2002–2004: two days for the New Year and for May Day, 7 November and 12 December.
constexpr std::array<MonthDay, 11> FROM_2002 = {
    {{1, 1}, {1, 2}, {1, 7}, {2, 23}, {3, 8}, {5, 1}, {5, 2}, {5, 9}, {6, 12}, {11, 7}, {12, 12}}};

std::span<const MonthDay> HolidaysOf(int year) {
    if (year >= 2013)
        return FROM_2013;
    if (year >= 2005)
        return FROM_2005;
    if (year >= 2002)
        return FROM_2002;
    return {};
}

} // namespace

bool IsStatutoryHoliday(const CivilDate& date) {
    const std::span<const MonthDay> holidays = HolidaysOf(date.year);
    return std::any_of(holidays.begin(), holidays.end(), [&date](const MonthDay& holiday) {
        return holiday.month == date.month && holiday.day == date.day;
    });
}

std::int32_t CountStatutoryHolidays(const DateRange& range) {
    std::int32_t count = 0;
    if (range.to < range.from)
        return count;
    // A handful of dates a year: walk the years and test each holiday against the range.
    for (int year = range.from.year; year <= range.to.year; ++year) {
        for (const MonthDay& holiday : HolidaysOf(year)) {
            const CivilDate date{year, holiday.month, holiday.day};
            if (!(date < range.from) && !(range.to < date))
                ++count;
        }
    }
    return count;
}

bool AwaitsDecree(const DayClassifier& days, const CivilDate& date) {
    return IsStatutoryHoliday(date) && !days.HasRecordsFor(date.year);
}
