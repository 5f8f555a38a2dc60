// Imports run as a user runs the built program: whose calendar a file goes into, the user's file above the
// shipped one, and what an import may never do.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <utime.h>

namespace fs = std::filesystem;

namespace {

const fs::path PROGRAM = TARVELO_PROGRAM;
const fs::path FIXTURES = fs::path(TARVELO_SOURCE_DIR) / "tests" / "exchange" / "fixtures";
const std::string TATARSTAN_2027 = (FIXTURES / "calendar-2027-ru-ta.xml").string();

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LastLine(const std::string& text) {
    const auto lines = SplitLines(text);
    return lines.empty() ? std::string() : lines.back();
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A calendar marked with a region never reaches the federal file nor another region's: the import is
// refused with the option that takes it, and nothing is written.
TEST(ImportProgram, ARegionsCalendarIsRefusedOutsideItsRegion) {
    const TempDir home;
    const std::string federal = "SAT=1\nSUN=1\n-01.01.2026 мой\n";
    const fs::path mine = home.Write("mine/holidays.txt", federal);
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--import", TATARSTAN_2027}, "give --region RU-TA"},
        {{"--import", TATARSTAN_2027, "--into", mine.string(), "--replace"}, "give --region RU-TA"},
        {{"--import", TATARSTAN_2027, "--region", "RU-BA"}, "not of RU-BA; give --region RU-TA"},
    };
    for (const auto& c : cases) {
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path()));
        EXPECT_EQ(run.status, 1) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(mine), federal);
        EXPECT_FALSE(fs::exists(home.Path() / "data")) << c.says;
    }
}

// The region's own file takes only the days the federal calendar does not have, named as the shipped file
// names the region; the shipped region's other years stay read beneath it.
TEST(ImportProgram, ARegionsCalendarGoesIntoItsFileWithItsOwnDaysOnly) {
    const TempDir home;
    ProgramResult run =
        RunProgram(PROGRAM, {"--import", TATARSTAN_2027, "--region", "ru-ta"}, CleanRun(home.Path()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadAll(home.Path() / "data/Tarvelo/regions/RU-TA.txt"),
              "# Республика Татарстан\n# Родительный падеж: Республики Татарстан\n"
              "# 2027: импорт из calendar-2027-ru-ta.xml (XML), дата формирования 2026.12.01\n"
              "!27.08.2027 предпраздничный день, на час короче\n-30.08.2027 День Республики Татарстан\n");
    EXPECT_FALSE(fs::exists(home.Path() / "data/Tarvelo/holidays.txt"));
    EXPECT_NE(run.out.find("tarvelo --table --year 2027 --region RU-TA\n"), std::string::npos) << run.out;

    run = RunProgram(PROGRAM, {"--days", "2027-08-30", "2027-08-30", "--region", "RU-TA"},
                     CleanRun(home.Path()));
    EXPECT_NE(run.out.find("2027-08-30,1,dayoff,"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    run = RunProgram(PROGRAM, {"--table", "--csv", "--year", "2026", "--region", "RU-TA"},
                     CleanRun(home.Path()));
    EXPECT_EQ(LastLine(run.out), "Y,365,244,121,7,1945.0,1749.8,1164.2");
}

// With the file the program reads now unreadable, a new user's file would hide it: nothing is written.
TEST(ImportProgram, AnUnreadableCurrentFileStopsTheImport) {
    const TempDir home;
    const fs::path config = home.Write("config/Tarvelo/holidays.txt", std::string("\xFF\xFES\0A\0T\0", 8));
    const ProgramResult run =
        RunProgram(PROGRAM, {"--import", (FIXTURES / "calendar-2027.xml").string()}, CleanRun(home.Path()));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(config.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(home.Path() / "data"));
}

// A user's first import writes only its years; the shipped ones stay read beneath, and --check and the
// table say so.
TEST(ImportProgram, TheShippedCalendarStaysUnderTheUsersFile) {
    const TempDir home;
    ProgramResult run = RunProgram(PROGRAM, {"--import", (FIXTURES / "calendar-2027-2029.csv").string()},
                                   CleanRun(home.Path()));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string user = ReadAll(home.Path() / "data/Tarvelo/holidays.txt");
    EXPECT_TRUE(user.starts_with("# 2027: импорт из calendar-2027-2029.csv")) << user.substr(0, 80);
    EXPECT_EQ(user.find(".2026 "), std::string::npos);

    run = RunProgram(PROGRAM, {"--table", "--csv", "--year", "2026"}, CleanRun(home.Path()));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(LastLine(run.out), "Y,365,247,118,4,1972.0,1774.4,1181.6");
    run = RunProgram(PROGRAM, {"--check"}, CleanRun(home.Path()));
    EXPECT_NE(run.out.find("Years from this file: 2027–2028\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Years from the shipped calendar: 2010–2026\n"), std::string::npos) << run.out;
}

// --replace puts the import's source line in place of the one it wrote before; the act's line stays first.
TEST(ImportProgram, ReplacingKeepsTheActsLineAndOneImportLine) {
    const TempDir home;
    const std::string act = "# 2027: Постановление Правительства РФ от 17.09.2026 № 1187\n";
    const fs::path target = home.Write("holidays.txt", "SAT=1\nSUN=1\n" + act + "-01.01.2027 Новый год\n");
    for (int run = 0; run < 2; ++run) {
        const ProgramResult import = RunProgram(
            PROGRAM,
            {"--import", (FIXTURES / "calendar-2027.xml").string(), "--into", target.string(), "--replace"},
            CleanRun(home.Path()));
        ASSERT_EQ(import.status, 0) << import.err;
    }
    const std::string text = ReadAll(target);
    EXPECT_EQ(Count(text, "# 2027: импорт из calendar-2027.xml"), 1u) << text;
    EXPECT_LT(text.find(act), text.find("# 2027: импорт"));
}

// Calendar programs see a change of the region's file: the events' LAST-MODIFIED follows the newest file.
TEST(ImportProgram, CalendarEventsFollowTheNewestFileADayComesFrom) {
    const TempDir home;
    const fs::path federal = home.Write("federal.txt", "-01.01.2026 Новый год\n");
    const fs::path region = home.Write("data/Tarvelo/regions/RU-CE.txt", "# Чечня\n-16.04.2026 День мира\n");
    const auto age = [](const fs::path& file, std::time_t when) {
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(file.c_str(), &times), 0);
    };
    age(federal, 1767225600); // 2026-01-01 00:00 UTC
    age(region, 1772323200);  // 2026-03-01 00:00 UTC
    ProgramRunOptions options = CleanRun(home.Path());
    options.env["SOURCE_DATE_EPOCH"] = "1800000000";
    const ProgramResult run = RunProgram(
        PROGRAM,
        {"--days", "--format", "ics", "--year", "2026", "--holidays", federal.string(), "--region", "RU-CE"},
        options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("LAST-MODIFIED:20260301T000000Z"), std::string::npos) << run.out.substr(0, 600);
    EXPECT_EQ(run.out.find("LAST-MODIFIED:20260101T000000Z"), std::string::npos);
}

} // namespace
