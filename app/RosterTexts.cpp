#include "RosterTexts.h"

#include "data/DateText.h"
#include "roster/Shift.h"

#include <algorithm>
#include <array>

std::string CycleText(const Roster& roster) {
    std::string cycle;
    for (const std::string& code : roster.cycle)
        cycle += (cycle.empty() ? "" : " ") + code;
    return cycle;
}

std::string AccountingText(Accounting accounting) {
    switch (accounting) {
    case Accounting::Month:
        return "месяц";
    case Accounting::Quarter:
        return "квартал";
    case Accounting::Half:
        return "полугодие";
    case Accounting::Year:
        return "год";
    }
    return {};
}

std::string RangeText(const DateRange& range) {
    return range.from == range.to ? DottedDateText(range.from)
                                  : DottedDateText(range.from) + "–" + DottedDateText(range.to);
}

std::string ShiftsText(const Roster& roster) {
    std::string shifts;
    for (const Shift& shift : roster.shifts) {
        if (std::ranges::find(roster.cycle, shift.code) == roster.cycle.end() &&
            std::ranges::none_of(roster.changedDays,
                                 [&](const auto& day) { return day.second == shift.code; }))
            continue;
        shifts += (shifts.empty() ? "" : ", ") + shift.code + " " + ClockText(shift.startMinute) + "–" +
                  ClockText((shift.startMinute + shift.lengthMinutes) % MINUTES_PER_DAY);
        if (shift.breakMinutes > 0)
            shifts += " (перерыв " + HoursText(shift.breakMinutes) + " ч)";
    }
    return shifts;
}

std::string RosterTitle(const Roster& roster) {
    return "График сменности" + (roster.name.empty() ? std::string() : " «" + roster.name + "»");
}

std::string RosterKey(const Roster& roster) {
    return roster.name.empty() ? CycleText(roster) + " с " + DottedDateText(roster.start) : roster.name;
}

std::string MonthName(int month) {
    static constexpr std::array<const char*, 12> NAMES = {"Январь",   "Февраль", "Март",   "Апрель",
                                                          "Май",      "Июнь",    "Июль",   "Август",
                                                          "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    return month >= 1 && month <= 12 ? NAMES[static_cast<std::size_t>(month - 1)] : std::string();
}

std::vector<std::string> BalanceHeadings() {
    return {"Период", "Смен", "Часов", "Ночных", "Праздн.", "Норма", "Разница", "Сверхур."};
}

std::vector<std::string> BalanceCells(const BalanceRow& row) {
    return {row.label,
            std::to_string(row.shifts),
            HoursText(row.minutes),
            HoursText(row.nightMinutes),
            HoursText(row.holidayMinutes),
            HoursText(row.normMinutes),
            HoursText(row.DifferenceMinutes()),
            row.overtimeMinutes ? HoursText(*row.overtimeMinutes) : std::string()};
}

std::vector<std::string> BalanceRuleNotes() {
    return {"Часы — по календарной дате; ночные — с 22:00 до 06:00; праздничные — в нерабочие "
            "праздничные дни (ст. 112, 153 ТК РФ).",
            "Норма — по производственному календарю пятидневной недели за вычетом рабочих часов "
            "дней отсутствия (ст. 104 ТК РФ).",
            "Сверхурочные — часы сверх нормы учётного периода за вычетом праздничных, уже "
            "оплаченных в двойном размере (ст. 99, ч. 3 ст. 152 ТК РФ)."};
}
