#include "NormsXlsx.h"

#include "WorkbookFile.h"
#include "data/DayTexts.h"
#include "data/TextDecoding.h"

#include <xlsxwriter.h>

namespace {

constexpr double NAME_COLUMN_WIDTH = 18;
constexpr double VALUE_COLUMN_WIDTH = 15;
constexpr double KIND_COLUMN_WIDTH = 44;
constexpr double DESCRIPTION_COLUMN_WIDTH = 60;
constexpr double HEADING_ROW_HEIGHT = 45;

struct Formats {
    lxw_format* heading;
    lxw_format* count;
    lxw_format* hours;
    lxw_format* totalName;
    lxw_format* totalCount;
    lxw_format* totalHours;
    lxw_format* date;
    lxw_format* centred;
};

Formats MakeFormats(lxw_workbook* book) {
    Formats f{};
    f.heading = workbook_add_format(book);
    format_set_bold(f.heading);
    format_set_text_wrap(f.heading);
    format_set_align(f.heading, LXW_ALIGN_CENTER);
    format_set_align(f.heading, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bottom(f.heading, LXW_BORDER_THIN);
    f.count = workbook_add_format(book);
    format_set_num_format(f.count, "0");
    f.hours = workbook_add_format(book);
    format_set_num_format(f.hours, "0.0");
    f.totalName = workbook_add_format(book);
    format_set_bold(f.totalName);
    f.totalCount = workbook_add_format(book);
    format_set_bold(f.totalCount);
    format_set_num_format(f.totalCount, "0");
    f.totalHours = workbook_add_format(book);
    format_set_bold(f.totalHours);
    format_set_num_format(f.totalHours, "0.0");
    f.date = workbook_add_format(book);
    format_set_num_format(f.date, "dd.mm.yyyy");
    f.centred = workbook_add_format(book);
    format_set_align(f.centred, LXW_ALIGN_CENTER);
    return f;
}

// Quarters, half-years and the year stand out from the months.
bool IsMonthRow(std::size_t row) {
    constexpr std::size_t MONTHS_PER_QUARTER = 3;
    constexpr std::size_t QUARTER_BLOCK = MONTHS_PER_QUARTER + 1;
    constexpr std::size_t QUARTER_ROWS = 4 * QUARTER_BLOCK;
    return row < QUARTER_ROWS && row % QUARTER_BLOCK != MONTHS_PER_QUARTER;
}

void WriteNormsSheet(lxw_worksheet* sheet, const NormsTable& norms, const Formats& f) {
    const std::vector<std::string> fixed = {"Период", "Количество\nкалендарных дней",
                                            "Количество\nрабочих дней", "Выходные\nи праздники",
                                            "Сокращённые\nдни"};
    lxw_col_t col = 0;
    for (const std::string& heading : fixed)
        worksheet_write_string(sheet, 0, col++, heading.c_str(), f.heading);
    for (const int hours : norms.weekHours) {
        const std::string heading = "Рабочих часов\nпри " + std::to_string(hours) + " час. раб. нед.";
        worksheet_write_string(sheet, 0, col++, heading.c_str(), f.heading);
    }
    worksheet_set_row(sheet, 0, HEADING_ROW_HEIGHT, nullptr);
    worksheet_set_column(sheet, 0, 0, NAME_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(col - 1), VALUE_COLUMN_WIDTH, nullptr);
    worksheet_freeze_panes(sheet, 1, 1);
    // Printed, the table fills one landscape page like the program's own printout.
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 1);

    for (std::size_t i = 0; i < norms.rows.size(); ++i) {
        const NormsRow& row = norms.rows[i];
        const auto r = static_cast<lxw_row_t>(i + 1);
        const bool month = IsMonthRow(i);
        lxw_format* const count = month ? f.count : f.totalCount;
        lxw_format* const hours = month ? f.hours : f.totalHours;
        worksheet_write_string(sheet, r, 0, row.name.c_str(), month ? nullptr : f.totalName);
        worksheet_write_number(sheet, r, 1, row.calendarDays, count);
        worksheet_write_number(sheet, r, 2, row.workingDays, count);
        worksheet_write_number(sheet, r, 3, row.daysOff, count);
        worksheet_write_number(sheet, r, 4, row.shortDays, count);
        lxw_col_t c = 5;
        for (const int tenths : row.hoursTenths)
            worksheet_write_number(sheet, r, c++, tenths / 10.0, hours);
    }
}

const char* YesNo(bool value) {
    return value ? "да" : "нет";
}

void WriteDaysSheet(lxw_worksheet* sheet, const DayRows& days, const Formats& f) {
    const char* const headings[] = {"Дата",        "День недели",        "Вид дня", "Рабочий",
                                    "Сокращённый", "Часов при 40 ч/нед", "Описание"};
    lxw_col_t col = 0;
    for (const char* heading : headings)
        worksheet_write_string(sheet, 0, col++, heading, f.heading);
    worksheet_set_column(sheet, 0, 1, VALUE_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, 2, 2, KIND_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, 3, 5, VALUE_COLUMN_WIDTH, nullptr);
    worksheet_set_column(sheet, 6, 6, DESCRIPTION_COLUMN_WIDTH, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    worksheet_repeat_rows(sheet, 0, 0);
    worksheet_fit_to_pages(sheet, 1, 0);

    lxw_row_t r = 1;
    for (const DayRow& day : days) {
        lxw_datetime date{day.year, day.month, day.day, 0, 0, 0.0};
        worksheet_write_datetime(sheet, r, 0, &date, f.date);
        // Words for people: the programs' codes stay in the CSV and JSON exports.
        const int weekday = day.isoWeekday % 7 + 1; // 1 = Sunday
        worksheet_write_string(sheet, r, 1, ToUtf8(WeekdayName(weekday)).c_str(), nullptr);
        worksheet_write_string(sheet, r, 2, ToUtf8(DayKindTitle(day.kind, day.weeklyDayOff)).c_str(),
                               nullptr);
        worksheet_write_string(sheet, r, 3, YesNo(day.working), f.centred);
        worksheet_write_string(sheet, r, 4, YesNo(day.shortDay), f.centred);
        worksheet_write_number(sheet, r, 5, day.hours40, f.count);
        const std::string description = JoinedDescriptions(day);
        if (!description.empty())
            worksheet_write_string(sheet, r, 6, CellText(description).c_str(), nullptr);
        ++r;
    }
    if (r > 1)
        worksheet_autofilter(sheet, 0, 0, r - 1, 6);
}

} // namespace

std::optional<std::string> NormsXlsx(const NormsTable& norms, const DayRows& days, std::string& error) {
    std::string title = "Производственный календарь " + std::to_string(norms.year);
    if (!norms.regionName.empty())
        title += " — " + norms.regionName;
    return MakeWorkbook(
        title,
        [&](lxw_workbook* book) {
            const Formats formats = MakeFormats(book);
            // A region's sheets say whose they are; its code keeps within the 31 characters a sheet's name
            // may have.
            const std::string suffix = norms.region.empty() ? std::string() : " (" + norms.region + ")";
            WriteNormsSheet(workbook_add_worksheet(book, ("Нормы" + suffix).c_str()), norms, formats);
            WriteDaysSheet(workbook_add_worksheet(book, ("Дни" + suffix).c_str()), days, formats);
        },
        error);
}
