#include "PeriodSummary.h"

#include "DateText.h"
#include "StatutoryHolidays.h"
#include "TextDecoding.h"

#include <cstdio>

namespace {

// "15.03–30.06.2026" within one year, both dates whole across years, one date for one day.
std::string RangeText(const DateRange& range) {
    if (range.from == range.to)
        return DottedDateText(range.from);
    if (range.from.year != range.to.year)
        return DottedDateText(range.from) + "–" + DottedDateText(range.to);
    // Within one month only the day of the start: "16–20.03.2026".
    char from[16];
    if (range.from.month == range.to.month)
        std::snprintf(from, sizeof from, "%02d", range.from.day);
    else
        std::snprintf(from, sizeof from, "%02d.%02d", range.from.day, range.from.month);
    return from + std::string("–") + DottedDateText(range.to);
}

// Russian style: a decimal comma, and whole hours without one.
std::string HoursText(std::int64_t tenths) {
    const std::string text = TenthsText(tenths, ',');
    return tenths % 10 == 0 ? text.substr(0, text.size() - 2) : text;
}

} // namespace

std::u16string PeriodSummary(const DateRange& range, const PeriodNorms& norms, HoursBasis basis) {
    // The counts a vacation or a part month is reckoned from, each named; none that is zero but the
    // calendar days.
    std::string counts = std::to_string(norms.calendarDays) + " календ.";
    if (const std::int32_t holidays = CountStatutoryHolidays(range); holidays > 0)
        counts += ", " + std::to_string(holidays) + " праздн.";
    if (norms.shortDays > 0)
        counts += ", " + std::to_string(norms.shortDays) + " сокращ.";
    std::string text =
        RangeText(range) + ": " + std::to_string(norms.workingDays) + " раб. дн. (" + counts + ")";
    for (const int week : {40, 36, 24})
        text += " · " + std::to_string(week) + " ч: " + HoursText(HoursTenths(norms, week));
    if (basis == HoursBasis::Schedule)
        text += " · часы по графику, не норма";
    return DecodeUtf8(text);
}
