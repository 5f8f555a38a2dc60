// Shift rosters on the command line, run as a user runs the built program on the shipped 2026 calendar.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path PROGRAM = TARVELO_PROGRAM;
const std::string HEADER = "period,shifts,hours,night_hours,holiday_hours,norm_hours,difference,overtime";

std::string Describe(const std::vector<std::string>& args) {
    std::string text = "tarvelo";
    for (const std::string& arg : args)
        text += " " + arg;
    return text;
}

// The figures of 2026 at a 40-hour week: the months of the first quarter and the quarter with its overtime;
// a year of 24-hour shifts past the 120-hour limit, and the same with a two-hour break within the norm.
TEST(RosterProgram, CsvMeetsTheFiguresOf2026) {
    const TempDir home;
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> lines; // the last lines of stdout
        std::size_t warnings;
    } cases[] = {
        {{"--roster", "Д Н О В", "--start", "01.01.2026", "01.01.2026", "31.03.2026", "--accounting",
          "quarter", "--csv"},
         {HEADER, "2026-01,16,192,64,48,120,72,", "2026-02,14,168,56,4,152,16,",
          "2026-03,16,184,58,8,168,16,", "2026-Q1,46,544,178,60,440,104,44"},
         1},
        {{"--roster", "2/2", "--shift", "Д=08:00-20:00/1", "01.01.2026", "31.03.2026", "--accounting",
          "quarter", "--csv"},
         {"2026-Q1,46,506,0,55,440,66,11"},
         1},
        {{"--roster", "Д Н О В", "--start", "01.01.2026", "01.01.2026", "31.03.2026", "--accounting",
          "quarter", "--except", "02.02.2026..15.02.2026", "--csv"},
         {"2026-Q1,38,448,146,60,360,88,28"},
         1},
        {{"--roster", "1/3", "--start", "01.01.2026", "--year", "2026", "--accounting", "year", "--csv"},
         {"2026-12,8,184,58,0,176,8,", "2026,92,2200,730,88,1972,228,140"},
         2},
        {{"--roster", "С В В В", "--shift", "С=08:00-08:00/2", "--year", "2026", "--accounting", "year",
          "--csv"},
         {"2026,92,2016,730,80,1972,44,0"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 0) << run.err;
        const auto lines = SplitLines(run.out);
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_EQ(
            std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(c.lines.size()), lines.end()),
            c.lines);
        EXPECT_EQ(lines.front(), HEADER);
        const auto warnings = SplitLines(run.err);
        EXPECT_EQ(warnings.size(), c.warnings) << run.err;
        for (const std::string& warning : warnings)
            EXPECT_TRUE(warning.starts_with("tarvelo: ")) << warning;
    }
}

// A roster file with a changed day, read as the command line's pattern would be; the readable table.
TEST(RosterProgram, RosterFileAndTable) {
    const TempDir home;
    const auto file = home.Write("post.txt", "# Пост 1\n"
                                             "name: Пост 1\n"
                                             "pattern: Д Н О В\n"
                                             "start: 01.01.2026\n"
                                             "day: 03.01.2026 Д # an extra day shift\n");
    const ProgramResult csv =
        RunProgram(PROGRAM, {"--roster-file", file.string(), "01.01.2026", "31.01.2026", "--csv"},
                   CleanRun(home.Path()));
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(SplitLines(csv.out).back(), "2026-01,17,204,64,60,120,84,24");
    // The extra shift starts as the night shift before it ends.
    EXPECT_NE(csv.err.find("the shift of 02.01.2026 and the shift of 03.01.2026"), std::string::npos)
        << csv.err;

    const ProgramResult table = RunProgram(
        PROGRAM, {"--roster", "Д Н О В", "--year", "2026", "--accounting", "half"}, CleanRun(home.Path()));
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("Учётный период:  полугодие, норма при 40-часовой неделе"), std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("2026-H2"), std::string::npos);
    EXPECT_NE(table.out.find("Смены:           Д 08:00–20:00, Н 20:00–08:00"), std::string::npos)
        << table.out;
}

// The printed roster: one A4 page whose text reads back with the grid's months and the balance, the norm
// and the overtime named.
TEST(RosterProgram, PrintedPageIsOneA4Page) {
    const TempDir home;
    const auto pdf = home.Path() / "roster.pdf";
    const ProgramResult run = RunProgram(PROGRAM,
                                         {"--roster", "1/3", "--start", "01.01.2026", "--year", "2026",
                                          "--accounting", "quarter", "--pdf", pdf.string()},
                                         CleanRun(home.Path()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    const ProgramResult info = RunProgram("/usr/bin/pdfinfo", {pdf.string()}, CleanRun(home.Path()));
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
    const ProgramResult text =
        RunProgram("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}, CleanRun(home.Path()));
    for (const char* words :
         {"График сменности — 2026 год", "Январь", "Декабрь", "2026-Q4", "Сверхур.", "493",
          "Норма — по производственному календарю", "Сверхурочные — часы сверх нормы", "120 hours"})
        EXPECT_NE(text.out.find(words), std::string::npos) << words << "\n" << text.out;

    // Options of the printed page that a roster's page does not take are refused as usual.
    const ProgramResult landscape =
        RunProgram(PROGRAM, {"--roster", "1/3", "--pdf", pdf.string(), "--landscape"}, CleanRun(home.Path()));
    EXPECT_EQ(landscape.status, 2);
}

// A bad pattern, time, break, week or file line is one line and status 2; a file that cannot be read, 1.
TEST(RosterProgram, Errors) {
    const TempDir home;
    const auto bad = home.Write("bad.txt", "pattern: Д\nshift: Д=08:00-20:00/12\n");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--roster", "ДДДДД В"}, 2, "--roster \"ДДДДД В\": ДДДДД: a code has at most 4 characters"},
        {{"--roster", "2/2", "--shift", "Д=25:00-08:00"},
         2,
         "--shift \"Д=25:00-08:00\": the times are HH:MM-HH:MM"},
        {{"--roster", "2/2", "--shift", "Д=08:00-20:00/13"},
         2,
         "the break is as long as the shift or longer"},
        {{"--roster", "2/2", "--shift", "Д=08:00-20:00/1@21:00"},
         2,
         "the break does not lie within the shift"},
        {{"--roster", "А Б В"}, 2, "the roster has no shift"},
        {{"--roster", "2/2", "--week-hours", "40,36"}, 2, "--week-hours takes one number of hours"},
        {{"--roster", "2/2", "--start", "31.02.2026"}, 2, "--start: \"31.02.2026\""},
        {{"--roster", "2/2", "31.03.2026", "01.01.2026"}, 2, "the period ends before it begins"},
        {{"--roster", "2/2", "--except", "1.1..2.1"}, 2, "--except needs a date"},
        {{"--roster-file", bad.string()}, 2, "bad.txt: line 2: shift \"Д=08:00-20:00/12\""},
        {{"--roster-file", (home.Path() / "none.txt").string()}, 1, "cannot read the roster file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.empty());
        const auto lines = SplitLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_TRUE(lines[0].starts_with("tarvelo: ")) << lines[0];
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
    }
}

// A roster writes one thing at a time, and its calendar is ICS only: usage errors before anything is read.
TEST(RosterProgram, OneOutputAtATime) {
    const TempDir home;
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--roster", "2/2", "--days", "--format", "csv"}, "--format ics only"},
        {{"--roster", "2/2", "--csv", "--xlsx", "a.xlsx"}, "exclude each other"},
        {{"--roster", "2/2", "--pdf", "a.pdf", "--days"}, "exclude each other"},
        {{"--xlsx", "a.xlsx", "--roster", "2/2", "--xlsx", "b.xlsx"}, "given twice"},
        {{"--roster", "2/2", "--output", "a.ics"}, "--format and --output go with --days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(SplitLines(run.err).at(0).find(c.message), std::string::npos) << run.err;
    }
}

} // namespace
