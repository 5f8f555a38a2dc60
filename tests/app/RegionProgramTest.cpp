// Regional calendars on the command line, run as a user runs the built program.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const std::filesystem::path PROGRAM = TARVELO_PROGRAM;

std::string LastLine(const std::string& text) {
    const auto lines = SplitLines(text);
    return lines.empty() ? std::string() : lines.back();
}

TEST(RegionProgram, RegionsListsTheShippedAndTheUsersOwn) {
    const TempDir home;
    ProgramResult run = RunProgram(PROGRAM, {"--regions"}, CleanRun(home.Path()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "RU-BA  Республика Башкортостан\nRU-TA  Республика Татарстан\n");
    EXPECT_EQ(run.err, "");
    home.Write("data/Tarvelo/regions/RU-CE.txt", "# Чеченская Республика\n-16.04.2026 День мира\n");
    run = RunProgram(PROGRAM, {"--regions"}, CleanRun(home.Path()));
    EXPECT_EQ(run.out, "RU-BA  Республика Башкортостан\nRU-TA  Республика Татарстан\n"
                       "RU-CE  Чеченская Республика\n");
}

TEST(RegionProgram, RegionsChangeTheNormsInAnyCase) {
    const TempDir home;
    const struct {
        std::vector<std::string> args;
        std::string last;
    } cases[] = {
        {{"--table", "--csv", "--year", "2026"}, "Y,365,247,118,4,1972.0,1774.4,1181.6"},
        {{"--table", "--csv", "--year", "2026", "--region", "ru-ta"}, "Y,365,244,121,7,1945.0,1749.8,1164.2"},
        {{"--region", "RU-BA", "--table", "--csv", "--year", "2024"}, "Y,366,245,121,7,1953.0,1757.0,1169.0"},
        {{"--norm", "01.03.2026", "31.03.2026", "--csv", "--region", "Ru-Ta"}, "Any"},
    };
    for (const auto& c : cases) {
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 0) << c.args[0] << ' ' << run.err;
        EXPECT_EQ(run.err, "") << c.args[0];
        if (c.last != "Any") {
            EXPECT_EQ(LastLine(run.out), c.last) << c.args.back();
        }
    }
    // March 2026 in Tatarstan: 20 March off, the 19th an hour shorter.
    const ProgramResult federal =
        RunProgram(PROGRAM, {"--norm", "01.03.2026", "31.03.2026", "--csv"}, CleanRun(home.Path()));
    const ProgramResult regional = RunProgram(
        PROGRAM, {"--norm", "01.03.2026", "31.03.2026", "--csv", "--region", "RU-TA"}, CleanRun(home.Path()));
    EXPECT_NE(federal.out.find(",21,"), std::string::npos) << federal.out;
    EXPECT_NE(regional.out.find(",20,"), std::string::npos) << regional.out;
    EXPECT_NE(regional.out.find("159"), std::string::npos) << regional.out; // 20 × 8 − 1
}

// The public holidays of a period are the region's too, in the last column of the CSV and a line of their
// own; the six-day week counts its own days on the same holidays.
TEST(RegionProgram, NormCountsTheRegionsHolidaysOnEitherWeek) {
    const TempDir home;
    const struct {
        std::vector<std::string> args;
        std::string last;
    } cases[] = {
        {{"--norm", "18.05.2026", "02.06.2026", "--csv"}, "2026-05-18,2026-06-02,16,12,4,0,96.0,86.4,57.6,0"},
        {{"--norm", "18.05.2026", "02.06.2026", "--csv", "--region", "RU-TA"},
         "2026-05-18,2026-06-02,16,11,5,1,87.0,78.2,51.8,1"},
        {{"--norm", "18.05.2026", "02.06.2026", "--csv", "--region", "RU-TA", "--week", "6"},
         "2026-05-18,2026-06-02,16,13,3,1,87.0,78.2,51.8,1"},
        {{"--table", "--csv", "--year", "2026", "--week", "6"}, "Y,365,299,66,5,1972.0,1774.4,1181.6"},
    };
    for (const auto& c : cases) {
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LastLine(run.out), c.last) << c.args.back();
    }
    // The day the republic's law fixes every year is off in 2027 though no decree of that year names it.
    const ProgramResult days =
        RunProgram(PROGRAM, {"--days", "--year", "2027", "--region", "RU-TA"}, CleanRun(home.Path()));
    EXPECT_NE(days.out.find("2027-08-30,1,dayoff,"), std::string::npos) << days.out.substr(0, 200);
    const ProgramResult text = RunProgram(
        PROGRAM, {"--norm", "18.05.2026", "02.06.2026", "--region", "RU-TA"}, CleanRun(home.Path()));
    EXPECT_NE(text.out.find("Праздничных дней:"), std::string::npos) << text.out;
    const ProgramResult wrong = RunProgram(PROGRAM, {"--table", "--week", "7"}, CleanRun(home.Path()));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.starts_with("tarvelo: --week is 5 or 6 (days a week), not \"7\"\n")) << wrong.err;
}

TEST(RegionProgram, UsageErrorsNameTheKnownRegions) {
    const TempDir home;
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--table", "--region", "RU-XX"},
         "tarvelo: no calendar file for region RU-XX; the regions with a calendar file: RU-BA (Республика "
         "Башкортостан), RU-TA (Республика Татарстан)\nTry 'tarvelo --regions' for the regions with a "
         "calendar file.\n'tarvelo --import FILE --region RU-XX' starts the region's own file.\n"},
        {{"--region", "../etc/passwd", "--table"},
         "tarvelo: --region needs a region's code such as RU-TA, not \"../etc/passwd\"\n"},
        {{"--regions", "--region", "RU-TA"},
         "tarvelo: --region goes with --table, --norm, --days, --xlsx, --pdf, --png, --import, --roster, "
         "--roster-file, --check or the window\n"},
        {{"--table", "--region"}, ""},
    };
    for (const auto& c : cases) {
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 2) << c.args[1];
        EXPECT_TRUE(run.out.empty());
        if (!c.err.empty()) {
            EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        }
    }
}

TEST(RegionProgram, AYearTheRegionDoesNotKnowIsNoted) {
    const TempDir home;
    const struct {
        std::string lang;
        std::string err;
    } cases[] = {
        {"C", "tarvelo: No data of Республика Татарстан for 2021: only the federal calendar is counted\n"},
        {"ru_RU.UTF-8",
         "tarvelo: Нет данных Республики Татарстан за 2021 год: учтён только федеральный календарь\n"},
    };
    const ProgramResult federal =
        RunProgram(PROGRAM, {"--table", "--csv", "--year", "2021"}, CleanRun(home.Path()));
    for (const auto& c : cases) {
        const ProgramResult run =
            RunProgram(PROGRAM, {"--table", "--csv", "--year", "2021", "--region", "RU-TA"},
                       CleanRun(home.Path(), c.lang));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, federal.out);
    }
}

// --check of a region's file as the look-up finds it; a region whose file is a link to nothing is named so,
// and is no region --regions lists.
TEST(RegionProgram, CheckAndDanglingRegionFiles) {
    const TempDir home;
    ProgramResult run = RunProgram(PROGRAM, {"--check", "--region", "ru-ta"}, CleanRun(home.Path()));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("RU-TA.txt\n  found in "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("read as the calendar of region RU-TA, added to the federal one\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("line 1: # Республика Татарстан\n"), std::string::npos);

    const std::filesystem::path link = home.Path() / "data/Tarvelo/regions/RU-CE.txt";
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(home.Path() / "gone.txt", link);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--table", "--region", "RU-CE"}, {"--check", "--region", "RU-CE"}}) {
        run = RunProgram(PROGRAM, args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_TRUE(run.err.starts_with("tarvelo: the calendar file of region RU-CE is a link to a file that "
                                        "does not exist: " +
                                        link.string() + "\n"))
            << run.err;
    }
    run = RunProgram(PROGRAM, {"--regions"}, CleanRun(home.Path()));
    EXPECT_EQ(run.out, "RU-BA  Республика Башкортостан\nRU-TA  Республика Татарстан\n");
}

TEST(RegionProgram, TheUsersRegionFileComesFirstAndBadLinesAreSkipped) {
    const TempDir home;
    home.Write("data/Tarvelo/regions/RU-TA.txt", "# Мой Татарстан\n"
                                                 "-16.03.2026 мой праздник\n"
                                                 "!31.31.2026 no such date\n"
                                                 "a line without a sign\n"
                                                 "!13.03.2026 pre-holiday\n"); // a hyphen: read as a day off
    const ProgramResult run = RunProgram(PROGRAM, {"--days", "2026-03-13", "2026-03-20", "--region", "RU-TA"},
                                         CleanRun(home.Path()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("2026-03-16,1,dayoff,0,0,0,мой праздник — Мой Татарстан\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2026-03-13,5,dayoff,0,0,0,pre-holiday — Мой Татарстан\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2026-03-20,5,work,1,0,8,\n"), std::string::npos)
        << run.out; // not the shipped file's
}

TEST(RegionProgram, AnUnreadableRegionFileFailsTheCommand) {
    const TempDir home;
    std::filesystem::create_directories(home.Path() / "data/Tarvelo/regions/RU-TA.txt");
    const ProgramResult run = RunProgram(PROGRAM, {"--table", "--region", "RU-TA"}, CleanRun(home.Path()));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "tarvelo: cannot read the region file " +
                           (home.Path() / "data/Tarvelo/regions/RU-TA.txt").string() +
                           ": it is a directory\n");
}

} // namespace

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An import for a region writes the region's own file with only the years it brings, named as the shipped
// file names the region (read beneath it), or a new file whose first line names the code.
TEST(RegionProgram, ImportWritesTheRegionsOwnFile) {
    const TempDir home;
    const std::string calendar =
        std::string(TARVELO_SOURCE_DIR) + "/tests/exchange/fixtures/calendar-2027.xml";
    // The shipped file already holds 2027's law-fixed days.
    ProgramResult run =
        RunProgram(PROGRAM, {"--import", calendar, "--region", "ru-ta", "--replace"}, CleanRun(home.Path()));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string tatarstan = ReadAll(home.Path() / "data/Tarvelo/regions/RU-TA.txt");
    EXPECT_TRUE(tatarstan.starts_with("# Республика Татарстан\n")) << tatarstan.substr(0, 100);
    EXPECT_EQ(tatarstan.find(".2026 "), std::string::npos);
    EXPECT_NE(tatarstan.find(".2027 "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data/Tarvelo/holidays.txt"));

    run = RunProgram(PROGRAM, {"--import", calendar, "--region", "RU-CE"}, CleanRun(home.Path()));
    ASSERT_EQ(run.status, 0) << run.err;
    // The summary judges a region's file, and the hint counts the region's norms.
    EXPECT_NE(run.out.find("Weekdays: the federal file's (a region's file sets none)\n"), std::string::npos);
    EXPECT_NE(run.out.find("  tarvelo --table --year 2027 --region RU-CE\n"), std::string::npos) << run.out;
    EXPECT_TRUE(ReadAll(home.Path() / "data/Tarvelo/regions/RU-CE.txt").starts_with("# RU-CE\n"));
    run = RunProgram(PROGRAM, {"--regions"}, CleanRun(home.Path()));
    EXPECT_NE(run.out.find("RU-CE  RU-CE\n"), std::string::npos) << run.out;
}

// A region's name and a description are outside text: in a message always escaped; on standard output
// escaped when it is a terminal, and as they are in a file or a pipe, which get the data unchanged.
TEST(RegionProgram, OutsideTextReachesATerminalOnlyEscaped) {
    const TempDir home;
    const std::string name = "Край \u202Eтсет\u202C \u2028вторая";
    const std::string shown = "Край \\u202Eтсет\\u202C \\u2028вторая";
    home.Write("data/Tarvelo/regions/RU-ZZ.txt", "# " + name + "\n-16.04.2026 День края \x1B[2J\n");
    ProgramRunOptions terminal = CleanRun(home.Path());
    terminal.stdoutTerminal = true;

    const ProgramResult unknown =
        RunProgram(PROGRAM, {"--table", "--region", "RU-XX"}, CleanRun(home.Path()));
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("RU-ZZ (" + shown + ")"), std::string::npos) << unknown.err;
    EXPECT_EQ(SplitLines(unknown.err).size(), 3u) << unknown.err;

    const struct {
        std::vector<std::string> args;
        std::string raw, escaped;
    } cases[] = {
        {{"--regions"}, "RU-ZZ  " + name + "\n", "RU-ZZ  " + shown + "\n"},
        {{"--days", "16.04.2026", "16.04.2026", "--region", "RU-ZZ"},
         "День края \x1B[2J — " + name + "\n",
         "День края \\x1B[2J — " + shown + "\n"},
        {{"--days", "16.04.2026", "16.04.2026", "--region", "RU-ZZ", "--format", "json"},
         "\\u001b[2J",
         "\\u001b[2J"},
        {{"--table", "--csv", "--csv-sep", "tab", "--region", "RU-ZZ", "--year", "2026"}, "\t", "\t"},
    };
    for (const auto& c : cases) {
        const ProgramResult piped = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        const ProgramResult shownRun = RunProgram(PROGRAM, c.args, terminal);
        EXPECT_EQ(piped.status, 0) << c.args[0] << piped.err;
        EXPECT_EQ(shownRun.status, 0) << c.args[0] << shownRun.err;
        EXPECT_NE(piped.out.find(c.raw), std::string::npos) << piped.out;
        EXPECT_NE(shownRun.out.find(c.escaped), std::string::npos) << shownRun.out;
        EXPECT_EQ(shownRun.out.find_first_of("\x1B\r"), std::string::npos) << shownRun.out;
        EXPECT_EQ(shownRun.out.find("\u202E"), std::string::npos) << shownRun.out;
        EXPECT_EQ(SplitLines(shownRun.out).size(), SplitLines(piped.out).size()) << c.args[0];
    }
}

} // namespace
