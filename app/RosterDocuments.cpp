#include "RosterDocuments.h"

#include "RosterTexts.h"
#include "data/DateText.h"
#include "roster/ShiftHours.h"

namespace {

RosterDayMark PageMarkOf(RosterDayState state) {
    switch (state) {
    case RosterDayState::None:
        return RosterDayMark::Outside;
    case RosterDayState::DayOff:
        return RosterDayMark::DayOff;
    case RosterDayState::Shift:
        return RosterDayMark::Shift;
    case RosterDayState::HolidayShift:
        return RosterDayMark::HolidayShift;
    case RosterDayState::Absent:
        return RosterDayMark::Absent;
    }
    return RosterDayMark::Outside;
}

RosterCellKind CellKindOf(RosterDayState state) {
    switch (state) {
    case RosterDayState::None:
        return RosterCellKind::None;
    case RosterDayState::DayOff:
        return RosterCellKind::DayOff;
    case RosterDayState::Shift:
        return RosterCellKind::Shift;
    case RosterDayState::HolidayShift:
        return RosterCellKind::HolidayShift;
    case RosterDayState::Absent:
        return RosterCellKind::Absent;
    }
    return RosterCellKind::None;
}

bool InPeriod(const CivilDate& date, const DateRange& period) {
    return date >= period.from && date <= period.to;
}

// The state a grid shows for a day: none outside the period.
RosterDayState ShownState(const CountedRoster& counted, const CivilDate& date) {
    const BalanceRequest& request = counted.setup.request;
    if (!InPeriod(date, request.period))
        return RosterDayState::None;
    return DayStateOf(counted.setup.roster, counted.Calendar(), request.absences, DayNumberOf(date));
}

RosterBalanceLine LineOf(const BalanceRow& row) {
    return {row.label,        row.accountingPeriod, row.shifts,      row.minutes,
            row.nightMinutes, row.holidayMinutes,   row.normMinutes, row.overtimeMinutes};
}

// "11 ч оплачиваемых, из них 2 ночных и 11 в праздник".
std::string ShiftDescription(const Shift& shift, std::int32_t day, const RosterCalendar& calendar) {
    std::int64_t minutes = 0, night = 0, holiday = 0;
    for (const ShiftHoursOnDate& part : SplitShiftByDate(shift, day)) {
        minutes += part.minutes;
        night += part.nightMinutes;
        if (calendar.IsPublicHoliday(DateOfDayNumber(part.dayNumber)))
            holiday += part.minutes;
    }
    std::string text = "Оплачиваемых часов: " + HoursText(minutes);
    if (shift.breakMinutes > 0)
        text += " (перерыв " + HoursText(shift.breakMinutes) + " ч)";
    if (night > 0)
        text += "; ночных: " + HoursText(night);
    if (holiday > 0)
        text += "; в праздничный день: " + HoursText(holiday);
    return text + ".";
}

} // namespace

std::vector<std::string> RosterHeading(const RosterSetup& setup) {
    const Roster& roster = setup.roster;
    const BalanceRequest& request = setup.request;
    std::vector<std::string> heading;
    heading.push_back("Цикл: " + CycleText(roster) + " с " + DottedDateText(roster.start) +
                      ";  смены: " + ShiftsText(roster));
    heading.push_back("Период: " + RangeText(request.period) +
                      ";  учётный период: " + AccountingText(request.accounting) + ";  норма при " +
                      std::to_string(request.weekHours) + "-часовой пятидневной неделе");
    for (const DateRange& absence : request.absences)
        heading.push_back("Отсутствие: " + RangeText(absence));
    return heading;
}

std::vector<std::string> RosterNotes(const RosterBalance& balance) {
    std::vector<std::string> notes = BalanceRuleNotes();
    for (std::string& warning : BalanceWarnings(balance))
        notes.push_back(std::move(warning));
    return notes;
}

RosterPageContent RosterPageContentOf(const CountedRoster& counted) {
    const Roster& roster = counted.setup.roster;
    const int year = counted.setup.request.period.from.year;
    RosterPageContent content;
    content.title = RosterTitle(roster) + " — " + std::to_string(year) + " год";
    content.heading = RosterHeading(counted.setup);
    for (int month = 1; month <= 12; ++month) {
        auto& days = content.months[static_cast<std::size_t>(month - 1)];
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const CivilDate date{year, month, day};
            const std::string* code = roster.CodeOn(DayNumberOf(date));
            days.push_back({code == nullptr ? std::string() : *code, PageMarkOf(ShownState(counted, date))});
        }
    }
    content.columns = BalanceHeadings();
    for (const BalanceRow& row : counted.balance.rows) {
        content.rows.push_back(BalanceCells(row));
        content.emphasised.push_back(row.accountingPeriod);
    }
    content.notes = BalanceRuleNotes();
    content.notes.push_back("Цвета: голубой — смена, розовый — смена в праздник, серый — отсутствие.");
    for (std::string& warning : BalanceWarnings(counted.balance))
        content.notes.push_back(std::move(warning));
    return content;
}

RosterWorkbook RosterWorkbookOf(const CountedRoster& counted) {
    const Roster& roster = counted.setup.roster;
    const DateRange& period = counted.setup.request.period;
    RosterWorkbook book;
    book.title = RosterTitle(roster) + " — " + RangeText(period);
    book.heading = RosterHeading(counted.setup);
    for (const LabelledRange& month : MonthsOf(period)) {
        const int year = month.range.from.year, number = month.range.from.month;
        RosterGridMonth grid{MonthName(number) + " " + std::to_string(year), {}};
        for (int day = 1; day <= DaysInMonth(year, number); ++day) {
            const CivilDate date{year, number, day};
            const std::int32_t dayNumber = DayNumberOf(date);
            const std::string* code = roster.CodeOn(dayNumber);
            const DayFigures* figures = counted.balance.days.On(dayNumber);
            grid.days.push_back({code == nullptr || !InPeriod(date, period) ? std::string() : *code,
                                 figures == nullptr ? 0 : figures->minutes,
                                 CellKindOf(ShownState(counted, date))});
        }
        book.months.push_back(std::move(grid));
    }
    book.columns = BalanceHeadings();
    for (const BalanceRow& row : counted.balance.rows)
        book.balance.push_back(LineOf(row));
    book.notes = RosterNotes(counted.balance);
    return book;
}

ShiftEvents ShiftEventsOf(const CountedRoster& counted) {
    const Roster& roster = counted.setup.roster;
    const BalanceRequest& request = counted.setup.request;
    const RosterCalendar calendar = counted.Calendar();
    const std::string suffix = roster.name.empty() ? std::string() : " — " + roster.name;
    ShiftEvents events;
    for (std::int32_t day = DayNumberOf(request.period.from); day <= DayNumberOf(request.period.to); ++day) {
        const Shift* shift = roster.ShiftOn(day);
        if (shift == nullptr || IsAbsent(day, request.absences))
            continue;
        events.push_back({DateOfDayNumber(day), shift->code, shift->startMinute, shift->lengthMinutes,
                          "Смена " + shift->code + suffix, ShiftDescription(*shift, day, calendar)});
    }
    return events;
}
