#include "CommandLine.h"
#include "ConsoleMain.h"
#include "PeriodRequest.h"
#include "data/DateText.h"
#include "data/PeriodNames.h"
#include "data/PeriodNorms.h"
#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using Command = CommandLine::Command;

TEST(NormCommandLine, CollectsDatesExceptionsAndWeekHours) {
    const auto parsed =
        ParseCommandLine({"--norm", "15.03.2026", "2026-06-30", "--except", "01.05.2026..10.05.2026",
                          "--except=12.06.2026..12.06.2026", "--week-hours", "39,20", "--csv"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    const CommandLine& c = *parsed.commandLine;
    EXPECT_EQ(c.command, Command::Norm);
    EXPECT_EQ(c.normDates, (std::vector<std::string>{"15.03.2026", "2026-06-30"}));
    EXPECT_EQ(c.exceptions, (std::vector<std::string>{"01.05.2026..10.05.2026", "12.06.2026..12.06.2026"}));
    EXPECT_EQ(c.weekHours, "39,20");
    EXPECT_TRUE(c.csv);
}

TEST(NormCommandLine, RefusesMisplacedOrMissingValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"--norm"},
        {"--norm", "01.03.2026"},
        {"--norm", "01.03.2026", "--csv"},
        {"--norm", "01.03.2026", "31.03.2026", "--year", "2026"},
        {"--table", "--except", "01.03.2026..02.03.2026"},
        {"--check", "--week-hours", "40"},
        {"--table", "--week-hours", "40", "--week-hours", "36"},
        {"--norm", "01.03.2026", "31.03.2026", "--week-hours"},
        {"--norm", "01.03.2026", "31.03.2026", "--except"},
        {"--norm", "01.03.2026", "31.03.2026", "01.04.2026"},
    };
    for (const auto& args : bad) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.commandLine) << args.back();
        EXPECT_FALSE(parsed.error.empty());
    }
}

struct CsvNorms {
    PeriodNorms norms;
    std::vector<std::int64_t> tenths;
    std::int32_t holidays = -1;
};

// The data line of `--norm ... --csv`: dates, four counts, the hours in tenths, the public holidays.
CsvNorms ReadCsvLine(const std::string& out) {
    std::istringstream lines(out);
    std::string header, data;
    std::getline(lines, header);
    std::getline(lines, data);
    std::vector<std::string> fields;
    std::istringstream cells(data);
    for (std::string cell; std::getline(cells, cell, ',');)
        fields.push_back(cell);
    CsvNorms result;
    if (fields.size() < 6)
        return result;
    result.norms = {std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]), std::stoi(fields[5])};
    result.holidays = std::stoi(fields.back()); // the public holidays' column comes last
    for (std::size_t i = 6; i + 1 < fields.size(); ++i) {
        const auto dot = fields[i].find('.');
        result.tenths.push_back(std::stoll(fields[i].substr(0, dot)) * 10 +
                                std::stoll(fields[i].substr(dot + 1)));
    }
    return result;
}

// For random periods, exceptions and week lengths over the shipped data, --norm gives what adding up the
// days one at a time gives: each working day N/5 hours, each shortened one an hour less.
TEST(NormCommand, EqualsTheSumOfItsDaysOnShippedData) {
    const CCalendarDoc doc(ShippedSetup(2015));
    std::mt19937 random(20260315);
    const auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::int32_t first = DayNumberOf({2008, 1, 1});
    const std::int32_t last = DayNumberOf({2028, 12, 31});
    for (int round = 0; round < 150; ++round) {
        const std::int32_t from = uniform(first, last);
        const std::int32_t to = std::min(last, from + uniform(0, round % 10 == 0 ? 3000 : 400));
        std::vector<std::string> args = {
            "--norm",     IsoDateText(DateOfDayNumber(from)), DottedDateText(DateOfDayNumber(to)),
            "--holidays", ShippedHolidayFile().string(),      "--csv"};
        std::vector<std::pair<std::int32_t, std::int32_t>> exceptions;
        for (int e = uniform(0, 3); e > 0; --e) {
            const std::int32_t start = uniform(from - 40, to + 10);
            const std::int32_t end = start + uniform(0, 60);
            exceptions.emplace_back(start, end);
            args.push_back("--except");
            args.push_back(DottedDateText(DateOfDayNumber(start)) + ".." + IsoDateText(DateOfDayNumber(end)));
        }
        std::vector<int> weeks;
        std::string list;
        for (int w = uniform(1, 4); w > 0; --w) {
            const int hours = uniform(1, 40);
            if (std::find(weeks.begin(), weeks.end(), hours) != weeks.end())
                continue;
            weeks.push_back(hours);
            list += (list.empty() ? "" : ",") + std::to_string(hours);
        }
        args.push_back("--week-hours");
        args.push_back(list);

        std::ostringstream out, err;
        ASSERT_EQ(RunConsoleCommand(args, out, err).status, 0) << err.str();
        const CsvNorms got = ReadCsvLine(out.str());

        PeriodNorms sum;
        std::int32_t holidays = 0;
        std::vector<std::int64_t> tenths(weeks.size(), 0);
        for (std::int32_t day = from; day <= to; ++day) {
            if (std::any_of(exceptions.begin(), exceptions.end(),
                            [day](const auto& e) { return e.first <= day && day <= e.second; }))
                continue;
            const DayKind kind = doc.Calendar().Days().ClassifyDayNumber(day);
            holidays += doc.Calendar().IsPublicHoliday(DateOfDayNumber(day)) ? 1 : 0;
            ++sum.calendarDays;
            if (!IsWorkingDay(kind)) {
                ++sum.daysOff;
                continue;
            }
            ++sum.workingDays;
            sum.shortDays += kind == DayKind::Short ? 1 : 0;
            for (std::size_t w = 0; w < weeks.size(); ++w)
                tenths[w] += kind == DayKind::Short ? std::max(weeks[w] * 2 - 10, 0) : weeks[w] * 2;
        }
        ASSERT_EQ(got.norms, sum) << out.str();
        ASSERT_EQ(got.tenths, tenths) << out.str();
        ASSERT_EQ(got.holidays, holidays) << out.str();
    }
}

std::string RunOk(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const auto status = RunConsoleCommand(args, out, err).status;
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
}

// Every row of every shipped year's CSV table is what --norm prints for the row's dates.
TEST(TableCommand, RowsAgreeWithNormOverTheSameDates) {
    const std::string holidays = ShippedHolidayFile().string();
    const std::string weeks = "40,39,36,24,1";
    for (int year = 2010; year <= 2026; ++year) {
        std::istringstream table(RunOk({"--table", "--year", std::to_string(year), "--csv", "--week-hours",
                                        weeks, "--holidays", holidays}));
        std::string line;
        std::getline(table, line);
        EXPECT_EQ(
            line,
            "period,calendar_days,working_days,days_off,short_days,hours40,hours39,hours36,hours24,hours1");
        for (int row = 0; row < TOTALS_ROW_COUNT; ++row) {
            ASSERT_TRUE(std::getline(table, line));
            const DateRange range = TotalsRowRange(year, row);
            const std::string norm = RunOk({"--norm", IsoDateText(range.from), IsoDateText(range.to), "--csv",
                                            "--week-hours", weeks, "--holidays", holidays});
            std::string normValues = norm.substr(norm.rfind('\n', norm.size() - 2) + 1);
            normValues.erase(normValues.rfind(','),
                             normValues.size() - 1 - normValues.rfind(',')); // holidays
            const std::string expected =
                IsoDateText(range.from) + ',' + IsoDateText(range.to) + line.substr(line.find(',')) + '\n';
            ASSERT_EQ(normValues, expected) << year << " row " << row;
        }
    }
}

TEST(TableCommand, WeekHeadingsOfTheDefaultWeeksAreTheTablesOwn) {
    for (std::size_t i = 0; i < TABLE_WEEK_HOURS.size(); ++i)
        EXPECT_EQ(WeekHoursHeading(TABLE_WEEK_HOURS[i]), TABLE_HEADINGS[1][3 + i]);
}

} // namespace
