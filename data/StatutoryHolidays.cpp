#include "StatutoryHolidays.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

struct MonthDay {
    int month;
    int day;
    std::u16string_view name;
};

constexpr std::u16string_view NEW_YEAR = u"Новогодние каникулы";
constexpr std::u16string_view CHRISTMAS = u"Рождество Христово";
constexpr std::u16string_view DEFENDER = u"День защитника Отечества";
constexpr std::u16string_view WOMEN = u"Международный женский день";
constexpr std::u16string_view SPRING = u"Праздник Весны и Труда";
constexpr std::u16string_view VICTORY = u"День Победы";
constexpr std::u16string_view RUSSIA = u"День России";
constexpr std::u16string_view UNITY = u"День народного единства";

// From 2013: 1–6 and 8 January the New Year holidays, 7 January Christmas.
constexpr std::array<MonthDay, 14> FROM_2013 = {{{1, 1, NEW_YEAR},
                                                 {1, 2, NEW_YEAR},
                                                 {1, 3, NEW_YEAR},
                                                 {1, 4, NEW_YEAR},
                                                 {1, 5, NEW_YEAR},
                                                 {1, 6, NEW_YEAR},
                                                 {1, 7, CHRISTMAS},
                                                 {1, 8, NEW_YEAR},
                                                 {2, 23, DEFENDER},
                                                 {3, 8, WOMEN},
                                                 {5, 1, SPRING},
                                                 {5, 9, VICTORY},
                                                 {6, 12, RUSSIA},
                                                 {11, 4, UNITY}}};
// 2005–2012: the New Year holidays were 1–5 January.
constexpr std::array<MonthDay, 12> FROM_2005 = {{{1, 1, NEW_YEAR},
                                                 {1, 2, NEW_YEAR},
                                                 {1, 3, NEW_YEAR},
                                                 {1, 4, NEW_YEAR},
                                                 {1, 5, NEW_YEAR},
                                                 {1, 7, CHRISTMAS},
                                                 {2, 23, DEFENDER},
                                                 {3, 8, WOMEN},
                                                 {5, 1, SPRING},
                                                 {5, 9, VICTORY},
                                                 {6, 12, RUSSIA},
                                                 {11, 4, UNITY}}};
// 2002–2004: two days for the New Year and for May Day, 7 November and 12 December.
constexpr std::array<MonthDay, 11> FROM_2002 = {{{1, 1, u"Новый год"},
                                                 {1, 2, u"Новый год"},
                                                 {1, 7, CHRISTMAS},
                                                 {2, 23, DEFENDER},
                                                 {3, 8, WOMEN},
                                                 {5, 1, SPRING},
                                                 {5, 2, SPRING},
                                                 {5, 9, VICTORY},
                                                 {6, 12, RUSSIA},
                                                 {11, 7, u"День согласия и примирения"},
                                                 {12, 12, u"День Конституции Российской Федерации"}}};

std::span<const MonthDay> HolidaysOf(int year) {
    if (year >= 2013)
        return FROM_2013;
    if (year >= 2005)
        return FROM_2005;
    if (year >= 2002)
        return FROM_2002;
    return {};
}

const MonthDay* Find(const CivilDate& date) {
    const std::span<const MonthDay> holidays = HolidaysOf(date.year);
    const auto it = std::find_if(holidays.begin(), holidays.end(), [&date](const MonthDay& holiday) {
        return holiday.month == date.month && holiday.day == date.day;
    });
    return it != holidays.end() ? &*it : nullptr;
}

} // namespace

bool IsStatutoryHoliday(const CivilDate& date) {
    return Find(date) != nullptr;
}

std::u16string_view StatutoryHolidayName(const CivilDate& date) {
    const MonthDay* holiday = Find(date);
    return holiday != nullptr ? holiday->name : std::u16string_view();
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
