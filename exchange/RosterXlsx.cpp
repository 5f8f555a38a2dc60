#include "RosterXlsx.h"

#include "WorkbookFile.h"

#include <xlsxwriter.h>

namespace {

constexpr double NAME_COLUMN_WIDTH = 16;
constexpr double KIND_COLUMN_WIDTH = 7;
constexpr double DAY_COLUMN_WIDTH = 5;
constexpr double LABEL_COLUMN_WIDTH = 12;
constexpr double VALUE_COLUMN_WIDTH = 11;
constexpr lxw_col_t FIRST_DAY_COLUMN = 2;
constexpr int MAX_DAYS = 31;

struct Formats {
    lxw_format* title;
    lxw_format* heading;
    lxw_format* bold;
    lxw_format* hours;
    lxw_format* boldHours;
    lxw_format* codes[5]; // by RosterCellKind
};

// The printed page's colours.
lxw_color_t FillOf(RosterCellKind kind) {
    switch (kind) {
    case RosterCellKind::None:
        return 0xF2F2F2;
    case RosterCellKind::DayOff:
        return 0xFFFFFF;
    case RosterCellKind::Shift:
        return 0xCFE2F3;
    case RosterCellKind::HolidayShift:
        return 0xF4C7C3;
    case RosterCellKind::Absent:
        return 0xD9D9D9;
    }
    return 0xFFFFFF;
}

Formats MakeFormats(lxw_workbook* book) {
    Formats f{};
    f.title = workbook_add_format(book);
    format_set_bold(f.title);
    format_set_font_size(f.title, 14);
    f.heading = workbook_add_format(book);
    format_set_bold(f.heading);
    format_set_align(f.heading, LXW_ALIGN_CENTER);
    format_set_bottom(f.heading, LXW_BORDER_THIN);
    f.bold = workbook_add_format(book);
    format_set_bold(f.bold);
    // Hours as whole numbers or with the decimals they have: 12, 10.5, 7.75.
    f.hours = workbook_add_format(book);
    format_set_num_format(f.hours, "General");
    f.boldHours = workbook_add_format(book);
    format_set_bold(f.boldHours);
    for (const RosterCellKind kind : {RosterCellKind::None, RosterCellKind::DayOff, RosterCellKind::Shift,
                                      RosterCellKind::HolidayShift, RosterCellKind::Absent}) {
        lxw_format* code = workbook_add_format(book);
        format_set_align(code, LXW_ALIGN_CENTER);
        format_set_border(code, LXW_BORDER_HAIR);
        format_set_pattern(code, LXW_PATTERN_SOLID);
        format_set_bg_color(code, FillOf(kind));
        f.codes[static_cast<int>(kind)] = code;
    }
    return f;
}

double Hours(std::int64_t minutes) {
    return static_cast<double>(minutes) / 60.0;
}

// The title and the heading's lines at the top; the next row for the grid, after a blank one.
lxw_row_t WriteHead(lxw_worksheet* sheet, const RosterWorkbook& roster, const Formats& f) {
    worksheet_write_string(sheet, 0, 0, CellText(roster.title).c_str(), f.title);
    lxw_row_t r = 1;
    for (const std::string& line : roster.heading)
        worksheet_write_string(sheet, r++, 0, CellText(line).c_str(), nullptr);
    return r + 1;
}

void WriteMonth(lxw_worksheet* sheet, lxw_row_t r, const RosterGridMonth& month, const Formats& f) {
    worksheet_write_string(sheet, r, 0, CellText(month.name).c_str(), f.bold);
    worksheet_write_string(sheet, r, 1, "смены", nullptr);
    worksheet_write_string(sheet, r + 1, 1, "часы", nullptr);
    for (std::size_t i = 0; i < month.days.size(); ++i) {
        const RosterGridDay& day = month.days[i];
        const auto c = static_cast<lxw_col_t>(FIRST_DAY_COLUMN + i);
        lxw_format* const code = f.codes[static_cast<int>(day.kind)];
        if (day.code.empty())
            worksheet_write_blank(sheet, r, c, code);
        else
            worksheet_write_string(sheet, r, c, CellText(day.code).c_str(), code);
        if (day.minutes != 0)
            worksheet_write_number(sheet, r + 1, c, Hours(day.minutes), f.hours);
    }
}

void WriteGridSheet(lxw_worksheet* sheet, const RosterWorkbook& roster, const Formats& f) {
    lxw_row_t r = WriteHead(sheet, roster, f);
    worksheet_write_string(sheet, r, 0, "Месяц", f.heading);
    worksheet_write_blank(sheet, r, 1, f.heading);
    for (int day = 1; day <= MAX_DAYS; ++day)
        worksheet_write_number(sheet, r, static_cast<lxw_col_t>(FIRST_DAY_COLUMN + day - 1), day, f.heading);
    worksheet_freeze_panes(sheet, r + 1, FIRST_DAY_COLUMN);
    ++r;
    for (const RosterGridMonth& month : roster.months) {
        WriteMonth(sheet, r, month, f);
        r += 2;
    }
    worksheet_set_column(sheet, 0, 0, NAME_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, 1, 1, KIND_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, FIRST_DAY_COLUMN, FIRST_DAY_COLUMN + MAX_DAYS - 1, DAY_COLUMN_WIDTH, nullptr);
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 1);
}

void WriteBalanceRow(lxw_worksheet* sheet, lxw_row_t r, const RosterBalanceLine& line, const Formats& f) {
    lxw_format* const text = line.accountingPeriod ? f.bold : nullptr;
    lxw_format* const hours = line.accountingPeriod ? f.boldHours : f.hours;
    worksheet_write_string(sheet, r, 0, CellText(line.label).c_str(), text);
    worksheet_write_number(sheet, r, 1, line.shifts, hours);
    const std::int64_t values[] = {line.minutes, line.nightMinutes, line.holidayMinutes, line.normMinutes,
                                   line.minutes - line.normMinutes};
    lxw_col_t c = 2;
    for (const std::int64_t minutes : values)
        worksheet_write_number(sheet, r, c++, Hours(minutes), hours);
    if (line.overtimeMinutes)
        worksheet_write_number(sheet, r, c, Hours(*line.overtimeMinutes), hours);
}

void WriteBalanceSheet(lxw_worksheet* sheet, const RosterWorkbook& roster, const Formats& f) {
    lxw_col_t c = 0;
    for (const std::string& column : roster.columns)
        worksheet_write_string(sheet, 0, c++, CellText(column).c_str(), f.heading);
    worksheet_freeze_panes(sheet, 1, 1);
    lxw_row_t r = 1;
    for (const RosterBalanceLine& line : roster.balance)
        WriteBalanceRow(sheet, r++, line, f);
    ++r;
    for (const std::string& note : roster.notes)
        worksheet_write_string(sheet, r++, 0, CellText(note).c_str(), nullptr);
    worksheet_set_column(sheet, 0, 0, LABEL_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(roster.columns.size()), VALUE_COLUMN_WIDTH,
                         nullptr);
    worksheet_fit_to_pages(sheet, 1, 0);
}

} // namespace

std::optional<std::string> RosterXlsx(const RosterWorkbook& roster, std::string& error) {
    return MakeWorkbook(
        roster.title,
        [&](lxw_workbook* book) {
            const Formats formats = MakeFormats(book);
            WriteGridSheet(workbook_add_worksheet(book, "График"), roster, formats);
            WriteBalanceSheet(workbook_add_worksheet(book, "Баланс"), roster, formats);
        },
        error);
}
