#include "RosterYearGrid.h"

#include "RosterTexts.h"
#include "data/CalendarRules.h"
#include "data/DayTexts.h"
#include "data/TextDecoding.h"

namespace {

std::string StateWords(RosterDayState state) {
    switch (state) {
    case RosterDayState::None:
        return "нет графика";
    case RosterDayState::DayOff:
        return "выходной";
    case RosterDayState::Shift:
        return "смена";
    case RosterDayState::HolidayShift:
        return "смена в праздничный день";
    case RosterDayState::Absent:
        return "отсутствие";
    }
    return {};
}

std::string Spoken(const CivilDate& date, const RosterYearDay& day) {
    std::string text = ToUtf8(DayMonthText(date.day, date.month)) + ", " +
                       ToUtf8(WeekdayName(WeekdayOf(date.year, date.month, date.day))) + ": ";
    if (!day.code.empty())
        text += day.code + ", ";
    if (day.minutes != 0)
        text += HoursText(day.minutes) + " ч, ";
    return text + StateWords(day.state);
}

} // namespace

RosterYearGrid MakeRosterYearGrid(const Roster& roster, const RosterCalendar& calendar,
                                  const std::vector<DateRange>& absences, const RosterBalance& balance,
                                  int year) {
    RosterYearGrid grid;
    grid.year = year;
    for (int month = 1; month <= 12; ++month) {
        auto& days = grid.months[static_cast<std::size_t>(month - 1)];
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const CivilDate date{year, month, day};
            const std::int32_t dayNumber = DayNumberOf(date);
            RosterYearDay cell;
            if (const std::string* code = roster.CodeOn(dayNumber))
                cell.code = *code;
            if (const DayFigures* figures = balance.days.On(dayNumber))
                cell.minutes = figures->minutes;
            cell.state = DayStateOf(roster, calendar, absences, dayNumber);
            cell.spoken = Spoken(date, cell);
            days.push_back(std::move(cell));
        }
    }
    return grid;
}

std::string OvertimeLine(const RosterBalance& balance) {
    std::string periods;
    for (const BalanceRow& row : balance.rows) {
        if (row.overtimeMinutes)
            periods +=
                (periods.empty() ? "" : ", ") + row.label + " — " + HoursText(*row.overtimeMinutes) + " ч";
    }
    return periods.empty() ? "Сверхурочных нет: нет учётного периода"
                           : "Сверхурочные за учётный период: " + periods;
}

std::string SpokenBalanceRow(const BalanceRow& row) {
    const std::vector<std::string> headings = BalanceHeadings();
    const std::vector<std::string> cells = BalanceCells(row);
    std::string text = cells[0] + ":";
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (!cells[i].empty())
            text += (i == 1 ? " " : ", ") + headings[i] + " " + cells[i];
    }
    return text;
}
