#include "CalendarDocFactory.h"
#include "ConsoleCommands.h"
#include "HolidayDataReport.h"
#include "PeriodRequest.h"
#include "TextColumns.h"
#include "data/CalendarDoc.h"
#include "data/DateText.h"
#include "data/FileChunks.h"
#include "data/LocalDate.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "page/RosterPage.h"
#include "roster/RosterBalance.h"
#include "roster/RosterCalendar.h"
#include "roster/RosterFile.h"
#include "roster/RosterPattern.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

// A request that cannot be counted: the line for stderr and the exit status.
struct RosterFailure {
    std::string message;
    int status = EXIT_USAGE;
};

struct RosterSetup {
    Roster roster;
    BalanceRequest request;
};

std::string Quoted(std::string_view text) {
    return "\"" + MessageText(text) + "\"";
}

std::optional<RosterFailure> ReadRosterFile(const std::filesystem::path& path, RosterFileContents& contents) {
    std::string text;
    const HolidayFileStatus status = ReadFileChunks(path, [&text](std::string_view chunk) {
        if (text.size() <= MAX_ROSTER_FILE_BYTES)
            text.append(chunk.substr(0, MAX_ROSTER_FILE_BYTES + 1 - text.size()));
    });
    if (status.state != HolidayFileState::Read)
        return RosterFailure{
            TrArgs("cannot read the roster file {1}: {2}", {PathText(path), DescribeProblem(status)}),
            EXIT_FAILURE};
    ParsedRosterFile parsed = ParseRosterFile(text);
    if (!parsed.contents)
        return RosterFailure{PathText(path) + ": " + parsed.error};
    contents = std::move(*parsed.contents);
    return std::nullopt;
}

std::optional<RosterFailure> ReadRoster(const CommandLine& commandLine, RosterFileContents& contents) {
    if (commandLine.rosterFile)
        return ReadRosterFile(*commandLine.rosterFile, contents);
    const std::string& text = commandLine.rosterPattern.value_or(std::string());
    ParsedPattern pattern = ParsePattern(text);
    if (!pattern.error.empty())
        return RosterFailure{TrArgs("--roster {1}: {2}", {Quoted(text), pattern.error})};
    contents.roster.cycle = std::move(pattern.codes);
    for (const Shift& shift : DefaultShifts())
        contents.roster.SetShift(shift);
    return std::nullopt;
}

std::optional<RosterFailure> ReadDate(const std::string& option, const std::string& text, CivilDate& date) {
    const ParsedDate parsed = ParseDate(text);
    if (!parsed.date)
        return RosterFailure{TrArgs("{1}: {2} {3}", {option, Quoted(text), DateTextErrorText(parsed.error)})};
    date = *parsed.date;
    return std::nullopt;
}

// The period: FROM TO, --year, the start's year, or this year.
std::optional<RosterFailure> ReadPeriod(const CommandLine& commandLine, const std::optional<CivilDate>& start,
                                        DateRange& period) {
    const std::string option = commandLine.rosterFile ? "--roster-file" : "--roster";
    if (commandLine.rosterDates.size() == 2) {
        if (auto failure = ReadDate(option, commandLine.rosterDates[0], period.from))
            return failure;
        if (auto failure = ReadDate(option, commandLine.rosterDates[1], period.to))
            return failure;
        if (period.from > period.to)
            return RosterFailure{TrArgs(
                "{1}: the period ends before it begins ({2} is after {3})",
                {option, MessageText(commandLine.rosterDates[0]), MessageText(commandLine.rosterDates[1])})};
        return std::nullopt;
    }
    const int year = commandLine.year ? *commandLine.year : start ? start->year : CurrentLocalDate().year;
    period = {{year, 1, 1}, {year, 12, 31}};
    return std::nullopt;
}

std::optional<RosterFailure> SetUp(const CommandLine& commandLine, RosterSetup& setup) {
    RosterFileContents contents;
    if (auto failure = ReadRoster(commandLine, contents))
        return failure;
    Roster& roster = contents.roster;
    for (const std::string& text : commandLine.shifts) {
        ParsedShift shift = ParseShift(text);
        if (!shift.shift)
            return RosterFailure{TrArgs("--shift {1}: {2}", {Quoted(text), shift.error})};
        roster.SetShift(std::move(*shift.shift));
    }
    const bool hasShift =
        std::ranges::any_of(roster.cycle,
                            [&](const std::string& code) { return roster.ShiftOf(code) != nullptr; }) ||
        std::ranges::any_of(roster.changedDays,
                            [&](const auto& day) { return roster.ShiftOf(day.second) != nullptr; });
    if (!hasShift)
        return RosterFailure{
            Tr("the roster has no shift: its codes are all days off; give a code's times with "
               "--shift CODE=HH:MM-HH:MM")};

    std::optional<CivilDate> start;
    if (commandLine.rosterStart) {
        start.emplace();
        if (auto failure = ReadDate("--start", *commandLine.rosterStart, *start))
            return failure;
    } else if (contents.hasStart) {
        start = roster.start;
    }
    if (auto failure = ReadPeriod(commandLine, start, setup.request.period))
        return failure;
    roster.start = start.value_or(setup.request.period.from);

    ExceptionsChoice exceptions = ExceptionsOf(commandLine);
    if (!exceptions.error.empty())
        return RosterFailure{exceptions.error};
    setup.request.absences = std::move(exceptions.ranges);
    if (commandLine.weekHours) {
        const WeekHoursChoice weeks = WeekHoursOf(commandLine);
        if (!weeks.error.empty())
            return RosterFailure{weeks.error};
        if (weeks.hours.size() != 1)
            return RosterFailure{Tr("--week-hours takes one number of hours with a roster")};
        setup.request.weekHours = weeks.hours.front();
    }
    setup.request.accounting = commandLine.accounting;
    setup.roster = std::move(roster);
    return std::nullopt;
}

std::string OvertimeText(const BalanceRow& row) {
    return row.overtimeMinutes ? HoursText(*row.overtimeMinutes) : std::string();
}

void PrintCsv(const RosterBalance& balance, std::ostream& out) {
    out << "period,shifts,hours,night_hours,holiday_hours,norm_hours,difference,overtime\n";
    for (const BalanceRow& row : balance.rows)
        out << row.label << ',' << row.shifts << ',' << HoursText(row.minutes) << ','
            << HoursText(row.nightMinutes) << ',' << HoursText(row.holidayMinutes) << ','
            << HoursText(row.normMinutes) << ',' << HoursText(row.DifferenceMinutes()) << ','
            << OvertimeText(row) << '\n';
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

// The shift codes the roster uses, with their times and breaks.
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

std::vector<std::string> TableHeadings() {
    return {"Период", "Смен", "Часов", "Ночных", "Праздн.", "Норма", "Разница", "Сверхур."};
}

std::vector<std::string> TableCells(const BalanceRow& row) {
    return {row.label,
            std::to_string(row.shifts),
            HoursText(row.minutes),
            HoursText(row.nightMinutes),
            HoursText(row.holidayMinutes),
            HoursText(row.normMinutes),
            HoursText(row.DifferenceMinutes()),
            OvertimeText(row)};
}

void PrintText(const RosterSetup& setup, const RosterBalance& balance, std::ostream& out) {
    const Roster& roster = setup.roster;
    std::string cycle;
    for (const std::string& code : roster.cycle)
        cycle += (cycle.empty() ? "" : " ") + code;
    if (!roster.name.empty())
        out << "График:          " << roster.name << '\n';
    out << "Цикл:            " << cycle << " с " << DottedDateText(roster.start) << '\n';
    out << "Смены:           " << ShiftsText(roster) << '\n';
    out << "Период:          " << RangeText(setup.request.period) << '\n';
    for (const DateRange& absence : setup.request.absences)
        out << "Отсутствие:      " << RangeText(absence) << '\n';
    out << "Учётный период:  " << AccountingText(setup.request.accounting) << ", норма при "
        << setup.request.weekHours << "-часовой неделе\n\n";

    const std::vector<std::string> headings = TableHeadings();
    std::vector<std::vector<std::string>> lines;
    for (const BalanceRow& row : balance.rows)
        lines.push_back(TableCells(row));
    std::vector<std::size_t> widths;
    for (const std::string& heading : headings)
        widths.push_back(Columns(heading));
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], Columns(line[i]));
    }
    const auto printLine = [&](const std::vector<std::string>& cells) {
        std::string text = PadRight(cells[0], widths[0]);
        for (std::size_t i = 1; i < cells.size(); ++i)
            text += "  " + PadLeft(cells[i], widths[i]);
        while (text.ends_with(' '))
            text.pop_back();
        out << text << '\n';
    };
    printLine(headings);
    for (const auto& line : lines)
        printLine(line);
}

// The grid of the period's first year and the balance as the printed page shows them.
RosterPageContent PageContentOf(const RosterSetup& setup, const RosterBalance& balance,
                                const RosterCalendar& calendar) {
    const Roster& roster = setup.roster;
    const BalanceRequest& request = setup.request;
    const int year = request.period.from.year;
    RosterPageContent content;
    std::string cycle;
    for (const std::string& code : roster.cycle)
        cycle += (cycle.empty() ? "" : " ") + code;
    content.title = "График сменности" + (roster.name.empty() ? std::string() : " «" + roster.name + "»") +
                    " — " + std::to_string(year) + " год";
    content.heading.push_back("Цикл: " + cycle + " с " + DottedDateText(roster.start) +
                              ";  смены: " + ShiftsText(roster));
    content.heading.push_back("Период: " + RangeText(request.period) +
                              ";  учётный период: " + AccountingText(request.accounting) + ";  норма при " +
                              std::to_string(request.weekHours) + "-часовой пятидневной неделе");
    for (const DateRange& absence : request.absences)
        content.heading.push_back("Отсутствие: " + RangeText(absence));
    for (int month = 1; month <= 12; ++month) {
        auto& days = content.months[static_cast<std::size_t>(month - 1)];
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const CivilDate date{year, month, day};
            const std::int32_t dayNumber = DayNumberOf(date);
            const std::string* code = roster.CodeOn(dayNumber);
            RosterPageDay cell{code == nullptr ? std::string() : *code, RosterDayMark::Outside};
            if (code != nullptr && date >= request.period.from && date <= request.period.to) {
                const bool shift = roster.ShiftOf(*code) != nullptr;
                const bool absent = std::ranges::any_of(request.absences, [&](const DateRange& range) {
                    return date >= range.from && date <= range.to;
                });
                cell.mark = !shift                           ? RosterDayMark::DayOff
                            : absent                         ? RosterDayMark::Absent
                            : calendar.IsPublicHoliday(date) ? RosterDayMark::HolidayShift
                                                             : RosterDayMark::Shift;
            }
            days.push_back(std::move(cell));
        }
    }
    content.columns = TableHeadings();
    for (const BalanceRow& row : balance.rows) {
        content.rows.push_back(TableCells(row));
        content.emphasised.push_back(row.accountingPeriod);
    }
    content.notes.push_back(
        "Часы — по календарной дате; ночные — с 22:00 до 06:00; праздничные — в нерабочие "
        "праздничные дни (ст. 112, 153 ТК РФ).");
    content.notes.push_back(
        "Норма — по производственному календарю пятидневной недели за вычетом рабочих часов "
        "дней отсутствия (ст. 104 ТК РФ).");
    content.notes.push_back("Сверхурочные — часы сверх нормы учётного периода за вычетом праздничных, уже "
                            "оплаченных в двойном размере (ст. 99, ч. 3 ст. 152 ТК РФ).");
    content.notes.push_back("Цвета: голубой — смена, розовый — смена в праздник, серый — отсутствие.");
    for (const std::string& warning : BalanceWarnings(balance))
        content.notes.push_back(warning);
    return content;
}

// The roster counted on the calendar of the command line; none, after its line on `err`, when it cannot be.
template <class Use>
int WithCountedRoster(const CommandLine& commandLine, std::ostream& err, const Use& use) {
    RosterSetup setup;
    if (const auto failure = SetUp(commandLine, setup)) {
        err << MessageLine(failure->message);
        return failure->status;
    }
    const auto doc = MakeCalendarDoc(commandLine);
    if (!ReportHolidayData(*doc, setup.request.period.from.year, setup.request.period.to.year, err))
        return EXIT_FAILURE;
    const RosterCalendar calendar(doc->Calendar());
    const RosterBalance balance = CountRoster(setup.roster, calendar, setup.request);
    return use(setup, balance, calendar);
}

} // namespace

int RunRosterCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    return WithCountedRoster(
        commandLine, err, [&](const RosterSetup& setup, const RosterBalance& balance, const RosterCalendar&) {
            if (commandLine.csv)
                PrintCsv(balance, out);
            else
                PrintText(setup, balance, out);
            out.flush();
            for (const std::string& warning : BalanceWarnings(balance))
                err << MessageLine(warning);
            return 0;
        });
}

std::optional<RosterPageContent> RosterPageOf(const CommandLine& commandLine, std::ostream& err,
                                              int& status) {
    std::optional<RosterPageContent> content;
    status = WithCountedRoster(
        commandLine, err,
        [&](const RosterSetup& setup, const RosterBalance& balance, const RosterCalendar& calendar) {
            content = PageContentOf(setup, balance, calendar);
            return 0;
        });
    return content;
}
