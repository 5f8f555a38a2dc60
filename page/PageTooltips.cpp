#include "PageTooltips.h"

#include "data/CalendarDoc.h"
#include "data/CalendarRules.h"
#include "data/DayClassifier.h"
#include "data/DayTexts.h"
#include "data/PeriodNames.h"
#include "page/DayWording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <vector>

namespace {

// Appends the parts in order. (Chains of operator+ on literals trip a false -Wrestrict in GCC 12 at -O3.)
std::u16string Concat(std::initializer_list<std::u16string_view> parts) {
    std::u16string text;
    for (const std::u16string_view part : parts)
        text.append(part);
    return text;
}

std::u16string Number(double value) {
    // Whole hours without decimals, others with one, as the table shows them.
    char buffer[32];
    const bool whole = value == static_cast<double>(static_cast<long long>(value));
    const auto result =
        whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::u16string(buffer, result.ptr);
}

std::u16string HoursLine(std::u16string_view week, int working, int shortened, double perDay, double total) {
    std::u16string line = Concat({week, u": ", WorkingDaysText(working), u" × ", Number(perDay), u" ч"});
    if (shortened > 0)
        line.append(Concat({u" − ", Number(shortened), u" ч"}));
    line.append(Concat({u" = ", Number(total), u" ч"}));
    return line;
}

} // namespace

std::u16string CountText(int count, std::u16string_view one, std::u16string_view few,
                         std::u16string_view many) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    std::u16string_view noun = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            noun = one;
        else if (last >= 2 && last <= 4)
            noun = few;
    }
    return Concat({Number(count), u" ", noun});
}

std::u16string WorkingDaysText(int count) {
    return CountText(count, u"рабочий день", u"рабочих дня", u"рабочих дней");
}

std::u16string DayTooltip(const CCalendarDoc& doc, int monthIndex, int day) {
    const CCalendarMonth& month = doc.Month(monthIndex);
    const CivilDate date{month.Year(), month.Month(), day};
    std::u16string text =
        Concat({WeekdayName(WeekdayOf(date.year, date.month, day)), u", ", Number(day), u" ",
                MONTHS_GENITIVE[static_cast<std::size_t>(monthIndex)], u" ", Number(month.Year()), u" г.\n"});
    const std::vector<std::u16string> kind = DayKindWords(doc.Calendar(), date);
    for (std::size_t i = 0; i < kind.size(); ++i)
        text.append(Concat({i == 0 ? u"" : u", ", kind[i]}));
    // The file's descriptions, less those that only say again what the kind line says.
    for (const DayNote& note : doc.Calendar().Notes(date)) {
        const bool restated = std::any_of(
            kind.begin(), kind.end(), [&](const std::u16string& part) { return SameWords(part, note.text); });
        if (!restated)
            text.append(Concat({u"\n", note.text}));
    }
    if (month.AwaitsDecree(day))
        text.append(month.IsDayOff(month.ColumnOf(day), day)
                        ? u"\nпраздник по ст. 112 ТК РФ: ожидается постановление о переносах на этот год"
                        : u"\nпраздник по ст. 112 ТК РФ: ожидается постановление о переносах на этот год; "
                          u"пока посчитан как рабочий день");
    return text;
}

std::u16string RowTooltip(const CCalendarDoc& doc, int row) {
    const CalendarTotals& t = doc.Totals()[static_cast<std::size_t>(row)];
    const std::u16string name = row == ROW_YEAR
                                    ? YearRowName(doc.Year())
                                    : std::u16string(TABLE_ROW_NAMES[static_cast<std::size_t>(row)]);
    std::u16string text = Concat(
        {name, u": ", CountText(t.calendarDays, u"календарный день", u"календарных дня", u"календарных дней"),
         u", ", WorkingDaysText(t.workingDays), u", выходных и праздничных ", Number(t.daysOff)});
    if (t.shortDays > 0)
        text.append(Concat({u", сокращённых предпраздничных ", Number(t.shortDays)}));
    text.append(Concat({u"\n", HoursLine(u"40 ч в неделю", t.workingDays, t.shortDays, 8.0, t.hours40)}));
    text.append(Concat({u"\n", HoursLine(u"36 ч в неделю", t.workingDays, t.shortDays, 7.2, t.hours36)}));
    text.append(Concat({u"\n", HoursLine(u"24 ч в неделю", t.workingDays, t.shortDays, 4.8, t.hours24)}));
    return text;
}
