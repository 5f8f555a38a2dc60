#include "ConsoleCommands.h"
#include "ExportOutput.h"
#include "FormatsLoader.h"
#include "ProductInfo.h"
#include "RosterDocuments.h"
#include "RosterSetup.h"
#include "RosterTexts.h"
#include "TextColumns.h"
#include "data/DateText.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sys/stat.h>

namespace {

void PrintCsv(const RosterBalance& balance, std::ostream& out) {
    out << "period,shifts,hours,night_hours,holiday_hours,norm_hours,difference,overtime\n";
    for (const BalanceRow& row : balance.rows) {
        const std::vector<std::string> cells = BalanceCells(row);
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << (i == 0 ? "" : ",") << cells[i];
        out << '\n';
    }
}

void PrintTable(const std::vector<std::vector<std::string>>& lines, std::ostream& out) {
    std::vector<std::size_t> widths(lines.front().size());
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], Columns(line[i]));
    }
    for (const auto& cells : lines) {
        std::string text = PadRight(cells[0], widths[0]);
        for (std::size_t i = 1; i < cells.size(); ++i)
            text += "  " + PadLeft(cells[i], widths[i]);
        while (text.ends_with(' '))
            text.pop_back();
        out << text << '\n';
    }
}

void PrintText(const RosterSetup& setup, const RosterBalance& balance, std::ostream& out) {
    const Roster& roster = setup.roster;
    if (!roster.name.empty())
        out << "График:          " << roster.name << '\n';
    out << "Цикл:            " << CycleText(roster) << " с " << DottedDateText(roster.start) << '\n';
    out << "Смены:           " << ShiftsText(roster) << '\n';
    out << "Период:          " << RangeText(setup.request.period) << '\n';
    for (const DateRange& absence : setup.request.absences)
        out << "Отсутствие:      " << RangeText(absence) << '\n';
    out << "Учётный период:  " << AccountingText(setup.request.accounting) << ", норма при "
        << setup.request.weekHours << "-часовой неделе\n\n";
    std::vector<std::vector<std::string>> lines{BalanceHeadings()};
    for (const BalanceRow& row : balance.rows)
        lines.push_back(BalanceCells(row));
    PrintTable(lines, out);
}

// When the roster last changed: its file's modification time, never later than `stamp`; `stamp` itself for
// a roster of the command line.
std::time_t RosterChangedTime(const CommandLine& commandLine, std::time_t stamp) {
    struct stat info {};
    if (commandLine.rosterFile && ::stat(commandLine.rosterFile->c_str(), &info) == 0)
        return std::min<std::time_t>(info.st_mtime, stamp);
    return stamp;
}

IcsSettings ShiftsIcsSettings(const CommandLine& commandLine, const CountedRoster& counted) {
    const std::time_t stamp = ExportStampTime();
    return {"-//Tarvelo//Tarvelo " TARVELO_VERSION "//RU",
            RosterTitle(counted.setup.roster) + " — " + RangeText(counted.setup.request.period),
            RosterKey(counted.setup.roster),
            UID_DOMAIN,
            stamp,
            RosterChangedTime(commandLine, stamp),
            counted.setup.request.period};
}

// The workbook or the calendar of the shifts, made by the formats module.
int WriteRosterFile(const CommandLine& commandLine, const CountedRoster& counted,
                    const FormatsModule& formats, std::ostream& out, std::ostream& err) {
    FormatsFileResult file;
    if (commandLine.rosterOutput == CommandLine::RosterOutput::Xlsx) {
        file = formats.rosterXlsx({RosterWorkbookOf(counted)});
    } else {
        const ShiftEvents events = ShiftEventsOf(counted);
        file = formats.shiftsIcs({events, ShiftsIcsSettings(commandLine, counted)});
        if (file.bytes && file.bytes->empty())
            file = {std::nullopt, Tr("cannot make the export: out of memory")};
    }
    if (!file.bytes) {
        err << MessageLine(file.error);
        return EXIT_WRITE_FAILED;
    }
    return DeliverExport(commandLine.output, *file.bytes, out, err);
}

} // namespace

int RunRosterCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const bool exported = commandLine.rosterOutput != CommandLine::RosterOutput::Balance;
    const FormatsModule* formats = nullptr;
    if (exported) {
        formats = FormatsForCommand(err);
        if (formats == nullptr)
            return EXIT_FAILURE;
        if (RefusedExport(commandLine.output, err))
            return EXIT_WRITE_FAILED;
    }
    int status = EXIT_SUCCESS;
    const auto counted = CountRosterOf(commandLine, err, status);
    if (!counted)
        return status;
    if (exported)
        status = WriteRosterFile(commandLine, *counted, *formats, out, err);
    else if (commandLine.csv)
        PrintCsv(counted->balance, out);
    else
        PrintText(counted->setup, counted->balance, out);
    out.flush();
    for (const std::string& warning : BalanceWarnings(counted->balance))
        err << MessageLine(warning);
    return status;
}

std::optional<RosterPageContent> RosterPageOf(const CommandLine& commandLine, std::ostream& err,
                                              int& status) {
    const auto counted = CountRosterOf(commandLine, err, status);
    if (!counted)
        return std::nullopt;
    return RosterPageContentOf(*counted);
}
