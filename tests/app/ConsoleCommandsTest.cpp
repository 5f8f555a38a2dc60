#include "ConsoleMain.h"
#include "data/CalendarDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::string SHIPPED = std::string(TARVELO_SOURCE_DIR) + "/resources/holidays.txt";

struct ConsoleRun {
    std::optional<int> status;
    std::string out, err;
};

ConsoleRun RunArgs(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ConsoleRun run;
    run.status = RunConsoleCommand(args, out, err).status;
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(TableCommand, Csv2015OnShippedData) {
    const ConsoleRun run = RunArgs({"--table", "--year", "2015", "--holidays", SHIPPED, "--csv"});
    ASSERT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "period,calendar_days,working_days,days_off,short_days,hours40,hours36,hours24");
    EXPECT_EQ(lines[1], "1,31,15,16,0,120.0,108.0,72.0");
    EXPECT_EQ(lines[4], "Q1,90,55,35,0,440.0,396.0,264.0");
    EXPECT_EQ(lines[19], "Y,365,247,118,5,1971.0,1773.4,1180.6");
}

TEST(TableCommand, CsvForRussianSpreadsheets) {
    struct Case {
        std::vector<std::string> style;
        const char* yearLine;
    };
    const Case cases[] = {
        {{"--csv-sep", ";", "--decimal-comma"}, "Y;365;247;118;5;1971,0;1773,4;1180,6"},
        {{"--csv-sep", ";"}, "Y;365;247;118;5;1971.0;1773.4;1180.6"},
        {{"--decimal-comma"}, "Y,365,247,118,5,\"1971,0\",\"1773,4\",\"1180,6\""},
        {{"--csv-sep", "tab"}, "Y\t365\t247\t118\t5\t1971.0\t1773.4\t1180.6"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--table", "--year", "2015", "--holidays", SHIPPED, "--csv"};
        args.insert(args.end(), c.style.begin(), c.style.end());
        const ConsoleRun run = RunArgs(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines[19], c.yearLine);
    }
}

TEST(DaysCommand, BadPeriodsAreUsageErrors) {
    struct Case {
        std::vector<std::string> dates;
        const char* says;
    };
    const Case cases[] = {
        {{"31.02.2026", "01.03.2026"}, "31.02.2026"}, {{"01.03.2026", "2026-13-01"}, "2026-13-01"},
        {{"01.01.1899", "01.03.2026"}, "01.01.1899"}, {{"01.03.2026", "28.02.2026"}, "ends before it begins"},
        {{"1.3.26", "01.03.2026"}, "1.3.26"},
    };
    for (const Case& c : cases) {
        const ConsoleRun run = RunArgs({"--days", c.dates[0], c.dates[1], "--holidays", SHIPPED});
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(TableCommand, TextFormHasRussianNamesAlignedRight) {
    const TempDir dir;
    const ConsoleRun run =
        RunArgs({"--table", "--year", "2010", "--holidays", dir.Write("empty.txt", "").string()});
    ASSERT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_NE(lines[0].find("Количество"), std::string::npos);
    EXPECT_NE(lines[1].find("при 24 час. раб. нед."), std::string::npos);
    EXPECT_EQ(lines[2].find("         Январь"), 0u);
    EXPECT_EQ(lines[20].find("       2010 год"), 0u);
    EXPECT_NE(lines[20].find("2088.0"), std::string::npos);
}

TEST(ConsoleCommands, UsageErrorsExitWithTwo) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--table", "--year", "3001"}, {"--nope"}}) {
        const ConsoleRun run = RunArgs(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("tarvelo: "), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

// A word typed on the command line enters the message escaped: it can neither add a line of its own nor
// drive the terminal.
TEST(ConsoleCommands, TypedWordsInMessagesAreEscaped) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--norm", "01.01.2026\ntarvelo: forged", "31.01.2026"}, "\"01.01.2026\\ntarvelo: forged\""},
        {{"--norm", "01.01.2026", "31.01.2026", "--except", "\x1b]0;title\x07"}, "\"\\x1B]0;title\\x07\""},
        {{"--days", "x\ry", "01.01.2026"}, "\"x\\ry\""},
        {{"--table", "--year", "20\n26"}, "\"20\\n26\""},
        {{"--png", "a.png", "--mode", "\x1b[2J"}, "\"\\x1B[2J\""},
        {{"--table", "--\x1b[31m"}, "--\\x1B[31m"},
        {{"--table", "stray\nword"}, "\"stray\\nword\""},
        {{"--import", "c.xml", "--year", "2025\n"}, "\"2025\\n\""},
    };
    for (const auto& c : cases) {
        const ConsoleRun run = RunArgs(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("\ntarvelo: forged"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
    }
}

TEST(ConsoleCommands, HelpVersionAndWindow) {
    EXPECT_NE(RunArgs({"--help"}).out.find("--table"), std::string::npos);
    EXPECT_EQ(RunArgs({"--version"}).out.rfind("tarvelo ", 0), 0u);
    EXPECT_FALSE(RunArgs({}).status.has_value());
    EXPECT_FALSE(RunArgs({"--year", "2015"}).status.has_value());
}

TEST(CheckCommand, ShippedDataHasNoProblems) {
    const ConsoleRun run = RunArgs({"--check", SHIPPED});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("found in the file given on the command line"), std::string::npos);
    // The year after the current one is always offered, beyond the file's last year.
    const std::string offered =
        "Years offered: 2010.." + std::to_string(std::max(2026, CurrentCalendarYear() + 1));
    EXPECT_NE(run.out.find(offered), std::string::npos);
}

// The words of each finding, and the file's text shown whole but escaped for the terminal.
TEST(CheckCommand, SaysWhatEachLineMeans) {
    const TempDir dir;
    const std::string xs(1012, 'x');
    const struct {
        std::string bytes;
        std::string out; // a part of the output
    } cases[] = {
        {"-01.01.2015 Новый год\n",
         "line 1: -01.01.2015 Новый год\n    day off on 01.01.2015, \"Новый год\" (Thursday)\n"},
        {"-09.05.2015 \xC4\xE5\xED\xFC\n",
         "day off on 09.05.2015, \"День\" (Saturday)\n"
         "    warning: \"-\" on a Saturday, which is a regular day off: changes nothing\n"},
        {"-01.01.2015\n-01.01.2015 again\n", "    skipped: duplicate of line 1 (day off on 01.01.2015)\n"},
        {"-04.05.2015 bell\a and \x1B[31m\n", "line 1: -04.05.2015 bell\\x07 and \\x1B[31m\n    day off on "
                                              "04.05.2015, \"bell\\x07 and \\x1B[31m\" (Monday)\n"},
        {"-05.05.2015 a\xE2\x80\xAE"
         "b\tc\n",
         "line 1: -05.05.2015 a\\u202Eb\\tc\n"},
        {"\xEF\xBB\xBF-01.05.2015\n",
         "line 1: \\uFEFF-01.05.2015\n"
         "    skipped: \"-\" is found, but no date day.month.year follows the first character\n"
         "    warning: the file starts with a byte-order mark (bytes EF BB BF)"},
        {"-04.05.2015 " + xs + "\n",
         "line 1: -04.05.2015 " + xs + "\n    day off on 04.05.2015, \"" + xs + "\" (Monday)\n"},
        {"-01.01.2015 " + xs + "abc\n",
         "    warning: the line is longer than 1024 bytes: it is cut here, the next byte is dropped and the "
         "rest is "
         "read as a line of its own\nline 1 (continued): bc\n    skipped: no keyword"},
        {"ЖЖЖ +01.05.2015\n",
         "warning: the deciding keyword \"+\" is not the line's first character (it stands at column 5)"},
        {"SUN=4\n", "    Sunday is a regular day off (SUN=4, kind 1)\n"
                    "    warning: the value 4 is read as its remainder by 3, 1: only 1 makes a day off\n"},
        {"-29.02.2015\n", "    day off on 29.02.2015\n    warning: 29.02.2015 does not exist: the record "
                          "never matches a day\n"},
        {"!11.01.2015\n", "    warning: \"!\" on a day off: the day stays a day off and is not shortened\n"},
    };
    for (const auto& c : cases) {
        const ConsoleRun run = RunArgs({"--check", dir.Write("h.txt", c.bytes).string()});
        EXPECT_NE(run.out.find(c.out), std::string::npos) << c.out << "\n---\n" << run.out;
    }
}

TEST(CheckCommand, ProblemsExitWithOneAndUnreadableWithTwo) {
    const TempDir dir;
    const ConsoleRun problems =
        RunArgs({"--check", dir.Write("h.txt", "-23.02.2015 holiday MONDAY\n").string()});
    EXPECT_EQ(problems.status, 1);
    EXPECT_NE(problems.out.find("line 1: -23.02.2015 holiday MONDAY"), std::string::npos);
    const ConsoleRun unreadable = RunArgs({"--check", dir.Path().string()});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("cannot read"), std::string::npos);
}

// A region's file, known by its place regions/CODE.txt or by --region: a "-" on a weekend names a republic's
// holiday that falls on it (a note, no problem), and the file's weekday lines are ignored (a problem).
TEST(CheckCommand, RegionFilesAreJudgedAsRegions) {
    for (const char* code : {"RU-TA", "RU-BA"}) {
        const ConsoleRun run =
            RunArgs({"--check", std::string(TARVELO_SOURCE_DIR) + "/resources/regions/" + code + ".txt"});
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("read as the calendar of region " + std::string(code)), std::string::npos);
        EXPECT_NE(run.out.find("    note: a holiday on a Sunday: the line names the day"), std::string::npos);
        EXPECT_NE(run.out.find("Weekdays: the federal file's (a region's file sets none)\n"),
                  std::string::npos);
        EXPECT_NE(run.out.find(", with problems: 0\n"), std::string::npos) << run.out;
    }
    const TempDir dir;
    const std::string bytes = "# R\nSAT=0\n-09.05.2015 Saturday\n+04.05.2015 Monday\n";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out; // a part of the output
    } cases[] = {
        {{"--check", dir.Write("regions/RU-XX.txt", bytes).string()},
         1,
         "line 2: SAT=0\n    Saturday is a working weekday (SAT=0, kind 0)\n    warning: a region's file "
         "sets no "
         "weekly days off: this line is ignored, the federal file's week applies\nline 3: -09.05.2015 "
         "Saturday\n"
         "    day off on 09.05.2015, \"Saturday\" (Saturday)\n    note: a holiday on a Saturday"},
        {{"--check", dir.Write("other/r.txt", bytes).string(), "--region", "ru-xx"},
         1,
         "    note: a holiday on a Saturday"},
        {{"--check", dir.Write("regions/RU-XX.txt", bytes).string(), "--problems"},
         1,
         "line 4: +04.05.2015 Monday\n    working day on 04.05.2015, \"Monday\" (Monday)\n    warning: \"+\" "
         "on a "
         "Monday, which is a working weekday: changes nothing\n\nWeekdays: the federal file's"},
        // Not at a region's place: the federal reading, whose week is the file's own.
        {{"--check", dir.Write("regions/ru-xx.txt", bytes).string()},
         1,
         "(SAT=0, kind 0)\nline 3: -09.05.2015 Saturday\n    day off on 09.05.2015, \"Saturday\" "
         "(Saturday)\nline 4"},
    };
    for (const auto& c : cases) {
        const ConsoleRun run = RunArgs(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[1] << '\n' << run.out << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << c.out << "\n---\n" << run.out;
    }
}

// --problems tells a warning repeated on many lines once, with the count and the lines; a line with another
// problem still shows, and the whole report keeps every warning line by line.
TEST(CheckCommand, ProblemsGroupARepeatedWarning) {
    const TempDir dir;
    const std::string file = dir.Write("six-day.txt", "SAT=0\n+03.01.2015 a\n+10.01.2015 b\n+17.01.2015 c\n"
                                                      "+24.01.2015 d # x\n-29.02.2015\n")
                                 .string();
    const std::string saturday = "\"+\" on a Saturday, which is a working weekday: changes nothing";
    const ConsoleRun problems = RunArgs({"--check", file, "--problems"});
    EXPECT_EQ(problems.status, 1);
    EXPECT_NE(problems.out.find("warning on 3 lines (2, 3, 4): " + saturday + "\n"), std::string::npos)
        << problems.out;
    EXPECT_EQ(problems.out.find("line 2:"), std::string::npos) << problems.out;
    EXPECT_NE(problems.out.find("line 5: +24.01.2015 d # x\n    comment"), std::string::npos) << problems.out;
    EXPECT_NE(problems.out.find("line 6: -29.02.2015"), std::string::npos) << problems.out;
    const ConsoleRun all = RunArgs({"--check", file});
    EXPECT_NE(
        all.out.find("line 2: +03.01.2015 a\n    working day on 03.01.2015, \"a\" (Saturday)\n    warning: " +
                     saturday),
        std::string::npos)
        << all.out;
}

} // namespace
