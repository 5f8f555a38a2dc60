#include "RosterBalance.h"

#include "ShiftHours.h"
#include "data/DateText.h"
#include "data/Translate.h"

#include <algorithm>
#include <map>

namespace {

// Sums by day over the period, index 0 being its first day.
struct DayTotals {
    std::vector<std::int32_t> shifts;
    std::vector<std::int64_t> minutes;
    std::vector<std::int64_t> night;
    std::vector<std::int64_t> holiday;
};

bool IsAbsent(std::int32_t dayNumber, const std::vector<DateRange>& absences) {
    return std::ranges::any_of(absences, [dayNumber](const DateRange& range) {
        return DayNumberOf(range.from) <= dayNumber && dayNumber <= DayNumberOf(range.to);
    });
}

void FillRow(BalanceRow& row, const DayTotals& totals, std::int32_t firstDay, const RosterCalendar& calendar,
             const BalanceRequest& request) {
    const auto from = static_cast<std::size_t>(DayNumberOf(row.range.from) - firstDay);
    const auto to = static_cast<std::size_t>(DayNumberOf(row.range.to) - firstDay);
    for (std::size_t i = from; i <= to; ++i) {
        row.shifts += totals.shifts[i];
        row.minutes += totals.minutes[i];
        row.nightMinutes += totals.night[i];
        row.holidayMinutes += totals.holiday[i];
    }
    // Tenths of an hour are 6 minutes each.
    row.normMinutes = calendar.NormTenths(row.range, request.absences, request.weekHours) * 6;
    if (row.accountingPeriod)
        row.overtimeMinutes = OvertimeMinutes(row.DifferenceMinutes(), row.holidayMinutes);
}

} // namespace

std::int64_t OvertimeMinutes(std::int64_t excessMinutes, std::int64_t holidayMinutes) {
    return std::max<std::int64_t>(0, excessMinutes - holidayMinutes);
}

RosterBalance CountRoster(const Roster& roster, const RosterCalendar& calendar,
                          const BalanceRequest& request) {
    RosterBalance balance;
    if (request.period.from > request.period.to)
        return balance;
    const std::int32_t firstDay = DayNumberOf(request.period.from);
    const std::int32_t lastDay = DayNumberOf(request.period.to);
    const auto days = static_cast<std::size_t>(lastDay - firstDay + 1);
    DayTotals totals{std::vector<std::int32_t>(days), std::vector<std::int64_t>(days),
                     std::vector<std::int64_t>(days), std::vector<std::int64_t>(days)};

    std::optional<std::pair<std::int32_t, std::int64_t>> previous; // the last shift's day and end
    // The day before the period: its shift may run past midnight into it.
    for (std::int32_t day = firstDay - 1; day <= lastDay; ++day) {
        const Shift* shift = roster.ShiftOn(day);
        if (shift == nullptr || IsAbsent(day, request.absences))
            continue;
        if (previous && ShiftStartMinute(*shift, day) <= previous->second) {
            if (!balance.shiftsInARow)
                balance.shiftsInARow =
                    ShiftsInARow{DateOfDayNumber(previous->first), DateOfDayNumber(day), 0};
            ++balance.shiftsInARow->count;
        }
        previous = {day, ShiftEndMinute(*shift, day)};
        if (day >= firstDay)
            ++totals.shifts[static_cast<std::size_t>(day - firstDay)];
        for (const ShiftHoursOnDate& part : SplitShiftByDate(*shift, day)) {
            if (part.dayNumber < firstDay || part.dayNumber > lastDay)
                continue;
            const auto i = static_cast<std::size_t>(part.dayNumber - firstDay);
            totals.minutes[i] += part.minutes;
            totals.night[i] += part.nightMinutes;
            if (calendar.IsPublicHoliday(DateOfDayNumber(part.dayNumber)))
                totals.holiday[i] += part.minutes;
        }
    }

    const bool monthly = request.accounting == Accounting::Month;
    const auto periods = AccountingPeriodsOf(request.period, request.accounting);
    auto nextPeriod = periods.begin();
    std::map<int, std::int64_t> yearOvertime;
    for (const LabelledRange& month : MonthsOf(request.period)) {
        BalanceRow row;
        row.label = month.label;
        row.range = month.range;
        row.accountingPeriod = monthly;
        FillRow(row, totals, firstDay, calendar, request);
        balance.rows.push_back(row);
        if (!monthly && nextPeriod != periods.end() && month.range.to == nextPeriod->range.to) {
            BalanceRow periodRow;
            periodRow.label = nextPeriod->label;
            periodRow.range = nextPeriod->range;
            periodRow.accountingPeriod = true;
            FillRow(periodRow, totals, firstDay, calendar, request);
            balance.rows.push_back(periodRow);
            ++nextPeriod;
        }
    }
    for (const BalanceRow& row : balance.rows) {
        if (row.overtimeMinutes)
            yearOvertime[row.range.from.year] += *row.overtimeMinutes;
    }
    for (const auto& [year, minutes] : yearOvertime) {
        if (minutes > YEAR_OVERTIME_LIMIT_MINUTES)
            balance.yearsOverLimit.push_back({year, minutes});
    }
    return balance;
}

std::vector<std::string> BalanceWarnings(const RosterBalance& balance) {
    std::vector<std::string> warnings;
    std::string planned;
    for (const BalanceRow& row : balance.rows) {
        if (row.overtimeMinutes && *row.overtimeMinutes > 0)
            planned += (planned.empty() ? "" : ", ") +
                       TrArgs("{1} {2} h", {row.label, HoursText(*row.overtimeMinutes)});
    }
    if (!planned.empty())
        warnings.push_back(
            TrArgs("the roster plans overtime beyond the norm of the accounting period: {1}", {planned}));
    for (const YearOvertime& year : balance.yearsOverLimit)
        warnings.push_back(
            TrArgs("the overtime of {1} is {2} hours, more than the 120 hours a year that article 99 "
                   "of the Labour Code allows",
                   {std::to_string(year.year), HoursText(year.minutes)}));
    if (const auto& inARow = balance.shiftsInARow) {
        const std::string where = TrArgs("the shift of {1} and the shift of {2}",
                                         {DottedDateText(inARow->first), DottedDateText(inARow->second)});
        warnings.push_back(
            inARow->count == 1
                ? TrArgs("two shifts in a row with no rest between them, which article 103 of the "
                         "Labour Code forbids: {1}",
                         {where})
                : TrArgs("two shifts in a row with no rest between them, which article 103 of the "
                         "Labour Code forbids: {1}, and {2} times more",
                         {where, std::to_string(inARow->count - 1)}));
    }
    return warnings;
}

std::string HoursText(std::int64_t minutes) {
    const bool negative = minutes < 0;
    const std::int64_t magnitude = negative ? -minutes : minutes;
    // Hundredths of an hour, rounded half up.
    const std::int64_t hundredths = (magnitude * 100 + 30) / 60;
    std::string text = std::to_string(hundredths / 100);
    if (const std::int64_t fraction = hundredths % 100; fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return (negative && hundredths != 0 ? "-" : "") + text;
}
