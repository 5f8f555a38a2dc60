#include "RosterBalance.h"

#include "ShiftHours.h"
#include "data/DateText.h"
#include "data/Translate.h"

#include <algorithm>
#include <map>

namespace {

// Tells two shifts in a row: the last shift's day and the minute it ends.
class InARowWatch {
public:
    void See(const Shift& shift, std::int32_t day, std::optional<ShiftsInARow>& found) {
        if (m_previous && ShiftStartMinute(shift, day) <= m_previous->second) {
            if (!found)
                found = ShiftsInARow{DateOfDayNumber(m_previous->first), DateOfDayNumber(day), 0};
            ++found->count;
        }
        m_previous = {day, ShiftEndMinute(shift, day)};
    }

private:
    std::optional<std::pair<std::int32_t, std::int64_t>> m_previous;
};

DayFigures* FiguresOn(RosterDays& days, std::int32_t dayNumber) {
    if (dayNumber < days.firstDay || dayNumber - days.firstDay >= static_cast<std::int64_t>(days.days.size()))
        return nullptr;
    return &days.days[static_cast<std::size_t>(dayNumber - days.firstDay)];
}

void AddShift(const Shift& shift, std::int32_t day, const RosterCalendar& calendar, RosterDays& days) {
    if (DayFigures* const first = FiguresOn(days, day))
        ++first->shifts;
    for (const ShiftHoursOnDate& part : SplitShiftByDate(shift, day)) {
        DayFigures* const figures = FiguresOn(days, part.dayNumber);
        if (figures == nullptr)
            continue;
        figures->minutes += part.minutes;
        figures->nightMinutes += part.nightMinutes;
        if (calendar.IsPublicHoliday(DateOfDayNumber(part.dayNumber)))
            figures->holidayMinutes += part.minutes;
    }
}

// Every date of the period, and the first two shifts in a row.
RosterDays CountDays(const Roster& roster, const RosterCalendar& calendar, const BalanceRequest& request,
                     std::optional<ShiftsInARow>& inARow) {
    RosterDays days;
    days.firstDay = DayNumberOf(request.period.from);
    const std::int32_t lastDay = DayNumberOf(request.period.to);
    days.days.resize(static_cast<std::size_t>(lastDay - days.firstDay + 1));
    InARowWatch watch;
    // The day before the period: its shift may run past midnight into it.
    for (std::int32_t day = days.firstDay - 1; day <= lastDay; ++day) {
        const Shift* shift = roster.ShiftOn(day);
        if (shift == nullptr || IsAbsent(day, request.absences))
            continue;
        watch.See(*shift, day, inARow);
        AddShift(*shift, day, calendar, days);
    }
    return days;
}

BalanceRow RowOf(const LabelledRange& range, bool accountingPeriod, const RosterDays& days,
                 const RosterCalendar& calendar, const BalanceRequest& request) {
    BalanceRow row;
    row.label = range.label;
    row.range = range.range;
    row.accountingPeriod = accountingPeriod;
    for (std::int32_t day = DayNumberOf(row.range.from); day <= DayNumberOf(row.range.to); ++day) {
        const DayFigures& figures = *days.On(day);
        row.shifts += figures.shifts;
        row.minutes += figures.minutes;
        row.nightMinutes += figures.nightMinutes;
        row.holidayMinutes += figures.holidayMinutes;
    }
    // Tenths of an hour are 6 minutes each.
    row.normMinutes = calendar.NormTenths(row.range, request.absences, request.weekHours) * 6;
    if (row.accountingPeriod)
        row.overtimeMinutes = OvertimeMinutes(row.DifferenceMinutes(), row.holidayMinutes);
    return row;
}

// The months in order, each accounting period after its last month.
std::vector<BalanceRow> RowsOf(const RosterDays& days, const RosterCalendar& calendar,
                               const BalanceRequest& request) {
    const bool monthly = request.accounting == Accounting::Month;
    const auto periods = AccountingPeriodsOf(request.period, request.accounting);
    auto nextPeriod = periods.begin();
    std::vector<BalanceRow> rows;
    for (const LabelledRange& month : MonthsOf(request.period)) {
        rows.push_back(RowOf(month, monthly, days, calendar, request));
        if (!monthly && nextPeriod != periods.end() && month.range.to == nextPeriod->range.to) {
            rows.push_back(RowOf(*nextPeriod, true, days, calendar, request));
            ++nextPeriod;
        }
    }
    return rows;
}

std::vector<YearOvertime> YearsOverLimit(const std::vector<BalanceRow>& rows) {
    std::map<int, std::int64_t> yearOvertime;
    for (const BalanceRow& row : rows) {
        if (row.overtimeMinutes)
            yearOvertime[row.range.from.year] += *row.overtimeMinutes;
    }
    std::vector<YearOvertime> over;
    for (const auto& [year, minutes] : yearOvertime) {
        if (minutes > YEAR_OVERTIME_LIMIT_MINUTES)
            over.push_back({year, minutes});
    }
    return over;
}

} // namespace

const DayFigures* RosterDays::On(std::int32_t dayNumber) const {
    if (dayNumber < firstDay || dayNumber - firstDay >= static_cast<std::int64_t>(days.size()))
        return nullptr;
    return &days[static_cast<std::size_t>(dayNumber - firstDay)];
}

bool IsAbsent(std::int32_t dayNumber, const std::vector<DateRange>& absences) {
    return std::ranges::any_of(absences, [dayNumber](const DateRange& range) {
        return DayNumberOf(range.from) <= dayNumber && dayNumber <= DayNumberOf(range.to);
    });
}

RosterDayState DayStateOf(const Roster& roster, const RosterCalendar& calendar,
                          const std::vector<DateRange>& absences, std::int32_t dayNumber) {
    const std::string* code = roster.CodeOn(dayNumber);
    if (code == nullptr)
        return RosterDayState::None;
    if (roster.ShiftOf(*code) == nullptr)
        return RosterDayState::DayOff;
    if (IsAbsent(dayNumber, absences))
        return RosterDayState::Absent;
    return calendar.IsPublicHoliday(DateOfDayNumber(dayNumber)) ? RosterDayState::HolidayShift
                                                                : RosterDayState::Shift;
}

std::int64_t OvertimeMinutes(std::int64_t excessMinutes, std::int64_t holidayMinutes) {
    return std::max<std::int64_t>(0, excessMinutes - holidayMinutes);
}

RosterBalance CountRoster(const Roster& roster, const RosterCalendar& calendar,
                          const BalanceRequest& request) {
    RosterBalance balance;
    if (request.period.from > request.period.to)
        return balance;
    balance.days = CountDays(roster, calendar, request, balance.shiftsInARow);
    balance.rows = RowsOf(balance.days, calendar, request);
    balance.yearsOverLimit = YearsOverLimit(balance.rows);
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
