#include "PeriodSummary.h"

#include "DateText.h"
#include "TextDecoding.h"

namespace {

// "15.03–30.06.2026" within one year, both dates whole across years, one date for one day.
std::string RangeText(const DateRange& range) {
    if (range.from == range.to)
        return DottedDateText(range.from);
    if (range.from.year != range.to.year)
        return DottedDateText(range.from) + "–" + DottedDateText(range.to);
    // Within one month only the day of the start: "16–20.03.2026".
    const std::string from = DottedDayMonthText(range.from.day, range.from.month);
    return (range.from.month == range.to.month ? from.substr(0, from.find('.')) : from) + "–" +
           DottedDateText(range.to);
}

// Russian style: a decimal comma, and whole hours without one.
std::string HoursText(std::int64_t tenths) {
    const std::string text = TenthsText(tenths, ',');
    return tenths % 10 == 0 ? text.substr(0, text.size() - 2) : text;
}

} // namespace

std::u16string PeriodSummary(const DateRange& range, const PeriodCount& count) {
    // The counts a vacation or a part month is reckoned from, each named; the holidays even when none
    // fall in it, so that a user can see there are none; the shortened days only when some are.
    const PeriodNorms& days = count.days;
    std::string counts =
        std::to_string(days.calendarDays) + " календ., " + std::to_string(count.publicHolidays) + " праздн.";
    if (days.shortDays > 0)
        counts += ", " + std::to_string(days.shortDays) + " сокращ.";
    std::string text =
        RangeText(range) + ": " + std::to_string(days.workingDays) + " раб. дн. (" + counts + ")";
    for (const int week : {40, 36, 24})
        text += " · " + std::to_string(week) + " ч: " + HoursText(NormTenths(count, week));
    if (count.basis == HoursBasis::Schedule)
        text += " · часы по графику, не норма";
    else if (count.week == WeekType::Six)
        text += " · часы — норма по пятидневной неделе";
    return DecodeUtf8(text);
}
