// Every path that tells a day's kind reads a hostile holiday file the same way: the program's year table,
// `--days` and `--norm`, and the month grids the window paints, day by day and month by month.
#include "data/CalendarDoc.h"
#include "data/CalendarRules.h"
#include "data/DateText.h"
#include "data/DayKind.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>

namespace {

const std::filesystem::path PROGRAM = TARVELO_PROGRAM;

struct Expected {
    CivilDate date;
    const char* kind;        // as `--days` names it
    const char* description; // the `--days` description column
};

struct HostileFile {
    const char* name;
    std::string bytes;
    std::vector<int> years;
    std::vector<Expected> expected; // what the rules say, so that agreeing on a wrong answer still fails
};

// "Праздник" in Windows-1251.
const std::string CP1251_HOLIDAY = "\xCF\xF0\xE0\xE7\xE4\xED\xE8\xEA";

const std::vector<HostileFile>& HostileFiles() {
    static const std::vector<HostileFile> files = {
        {"impossible dates",
         "SAT=1\nSUN=1\n-30.02.2015 x\n! 31. 2.2015 y\n-31.04.2015 z\n!31.06.2015\n-31.09.2015\n"
         "-31.11.2015 v\n-00.03.2015 zero\n-32.01.2015 big\n-09.03.2015 real\n",
         {2015},
         {{{2015, 3, 2}, "work", ""},
          {{2015, 3, 3}, "work", ""},
          {{2015, 5, 1}, "work", ""},
          {{2015, 7, 1}, "work", ""},
          {{2015, 10, 1}, "work", ""},
          {{2015, 12, 1}, "work", ""},
          {{2015, 2, 1}, "weekend", ""},
          {{2015, 3, 9}, "dayoff", "real"}}},
        {"29 February",
         "SAT=1\nSUN=1\n+29.02.2015 a\n-29.02.2016 b\n!29.02.2000 c\n-29.02.2100 d\n!29.02.2019 e\n",
         {2000, 2015, 2016, 2019, 2100},
         {{{2015, 3, 1}, "weekend", ""},
          {{2016, 2, 29}, "dayoff", "b"},
          {{2016, 3, 1}, "work", ""},
          {{2000, 2, 29}, "short", "c"},
          {{2100, 3, 1}, "work", ""},
          {{2019, 3, 1}, "work", ""}}},
        {"CR-only line ends",
         "SAT=1\rSUN=1\r-30.02.2015 x\r-09.03.2015 real\r!06.03.2015 eve\r",
         {2015},
         {{{2015, 3, 2}, "work", ""}, {{2015, 3, 6}, "short", "eve"}, {{2015, 3, 9}, "dayoff", "real"}}},
        // The first keyword of the fixed order anywhere in a line decides it.
        {"keyword traps",
         "SAT=1\nSUN=1\n-10.03.2015 SATURDAY\n# -11.03.2015\n-12.03.2015 TUE=1\nx-13.03.2015\n"
         "-30.02.2015 +01.03.2015\n!-16.03.2015\n-17.03.2015 ok\n",
         {2015},
         {{{2015, 3, 10}, "weekend", ""}, // Tuesday, off by "TUE=1"
          {{2015, 3, 11}, "work", ""},
          {{2015, 3, 12}, "work", ""},
          {{2015, 3, 13}, "work", ""},
          {{2015, 3, 1}, "weekend", ""}, // "+" decides the line and reads 30.02
          {{2015, 3, 2}, "work", ""},
          {{2015, 3, 16}, "work", ""},
          {{2015, 3, 17}, "weekend", "ok"}}}, // a Tuesday again: "-" on a regular day off changes nothing
        {"Windows-1251",
         "SAT=1\r\nSUN=1\r\n-30.02.2015 " + CP1251_HOLIDAY + "\r\n-09.03.2015 " + CP1251_HOLIDAY + "\r\n",
         {2015},
         {{{2015, 3, 2}, "work", ""}, {{2015, 3, 9}, "dayoff", "Праздник"}}},
    };
    return files;
}

struct DayLine {
    std::string kind;
    int working = 0;
    int shortDay = 0;
    int hours40 = 0;
    std::string description;
};

// The fields of one CSV line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string IsoText(const CivilDate& date) {
    return IsoDateText(date);
}

int Tenths(const std::string& hours) {
    const auto dot = hours.find('.');
    return std::stoi(hours.substr(0, dot)) * 10 +
           (dot == std::string::npos ? 0 : std::stoi(hours.substr(dot + 1)));
}

// Counts of one period as every path states them: calendar, working, off, short, tenths at 40 h.
using Counts = std::array<int, 5>;

ProgramResult RunTarvelo(const std::vector<std::string>& args) {
    ProgramRunOptions options;
    options.env = {{"LANG", "C"}, {"HOME", "/nonexistent"}};
    return RunProgram(PROGRAM, args, options);
}

TEST(DayRule, EveryPathAgreesOnHostileFiles) {
    const TempDir dir;
    for (const HostileFile& file : HostileFiles()) {
        SCOPED_TRACE(file.name);
        const std::string path = dir.Write(std::string(file.name) + ".txt", file.bytes).string();
        for (const int year : file.years) {
            SCOPED_TRACE(year);
            const std::string y = std::to_string(year);
            const ProgramResult days = RunTarvelo({"--days", "--year", y, "--holidays", path});
            ASSERT_EQ(days.status, 0) << days.err;
            std::map<std::string, DayLine> byDate;
            const auto lines = SplitLines(days.out);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const auto fields = CsvFields(lines[i]);
                ASSERT_EQ(fields.size(), 7u) << lines[i];
                byDate[fields[0]] = {fields[2], std::stoi(fields[3]), std::stoi(fields[4]),
                                     std::stoi(fields[5]), fields[6]};
            }
            ASSERT_EQ(byDate.size(), IsLeapYear(year) ? 366u : 365u);

            const ProgramResult table = RunTarvelo({"--table", "--csv", "--year", y, "--holidays", path});
            ASSERT_EQ(table.status, 0) << table.err;
            const auto tableLines = SplitLines(table.out);

            DocumentSetup setup;
            setup.holidayFile = path;
            setup.currentYear = year;
            const CCalendarDoc doc(setup);

            for (int month = 1; month <= 12; ++month) {
                SCOPED_TRACE(month);
                // The window's grid and the classifier, day by day, against --days.
                const CCalendarMonth& grid = doc.Month(month - 1);
                Counts fromDays{};
                for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                    const CivilDate date{year, month, day};
                    const DayLine& line = byDate.at(IsoText(date));
                    EXPECT_EQ(line.kind, DayKindName(doc.Calendar().Days().Classify(date))) << day;
                    const bool off = grid.IsDayOff(grid.ColumnOf(day), day);
                    EXPECT_EQ(line.working == 0, off) << day;
                    EXPECT_EQ(line.shortDay == 1, !off && grid.IsShortDay(day)) << day;
                    fromDays[0] += 1;
                    fromDays[1] += line.working;
                    fromDays[2] += 1 - line.working;
                    fromDays[3] += line.shortDay;
                    fromDays[4] += line.hours40 * 10;
                }
                // The year table's month row, the document's totals and --norm over the month.
                ASSERT_GT(tableLines.size(), static_cast<std::size_t>(month));
                std::size_t row = 1;
                while (row < tableLines.size() && CsvFields(tableLines[row])[0] != std::to_string(month))
                    ++row;
                ASSERT_LT(row, tableLines.size());
                const auto t = CsvFields(tableLines[row]);
                EXPECT_EQ(fromDays, (Counts{std::stoi(t[1]), std::stoi(t[2]), std::stoi(t[3]),
                                            std::stoi(t[4]), Tenths(t[5])}));
                const char* const names[] = {"1", "2", "3", "Q1", "4",  "5",  "6",  "Q2",
                                             "7", "8", "9", "Q3", "10", "11", "12", "Q4"};
                for (std::size_t r = 0; r < std::size(names); ++r) {
                    if (names[r] != std::to_string(month))
                        continue;
                    const CalendarTotals& totals = doc.Totals()[r];
                    EXPECT_EQ(fromDays,
                              (Counts{totals.calendarDays, totals.workingDays, totals.daysOff,
                                      totals.shortDays, static_cast<int>(totals.hours40 * 10 + 0.5)}));
                }
                const CivilDate last{year, month, DaysInMonth(year, month)};
                const ProgramResult norm = RunTarvelo(
                    {"--norm", IsoText({year, month, 1}), IsoText(last), "--csv", "--holidays", path});
                ASSERT_EQ(norm.status, 0) << norm.err;
                const auto n = CsvFields(SplitLines(norm.out).at(1));
                EXPECT_EQ(fromDays, (Counts{std::stoi(n[2]), std::stoi(n[3]), std::stoi(n[4]),
                                            std::stoi(n[5]), Tenths(n[6])}));
            }

            for (const Expected& expected : file.expected) {
                if (expected.date.year != year)
                    continue;
                SCOPED_TRACE(IsoText(expected.date));
                const DayLine& line = byDate.at(IsoText(expected.date));
                EXPECT_EQ(line.kind, expected.kind);
                EXPECT_EQ(line.description, expected.description);
                const std::string iso = IsoText(expected.date);
                const ProgramResult norm = RunTarvelo({"--norm", iso, iso, "--csv", "--holidays", path});
                const auto n = CsvFields(SplitLines(norm.out).at(1));
                EXPECT_EQ(std::stoi(n[3]), line.working);
                EXPECT_EQ(std::stoi(n[5]), line.shortDay);
            }
        }
    }
}

} // namespace
