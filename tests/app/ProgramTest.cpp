// The built program run as a user runs it: exit status, stdout and stderr of whole command lines.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path PROGRAM = TARVELO_PROGRAM;
const std::string SHIPPED = std::string(TARVELO_SOURCE_DIR) + "/resources/holidays.txt";

// A user with an empty home: only the data installed beside the program is found.
ProgramRunOptions CleanRun(const TempDir& home, std::string lang = "C") {
    ProgramRunOptions options;
    options.env = {{"HOME", home.Path().string()},
                   {"XDG_DATA_HOME", (home.Path() / "data").string()},
                   {"XDG_CONFIG_HOME", (home.Path() / "config").string()},
                   {"XDG_DATA_DIRS", (home.Path() / "system").string()},
                   {"LANG", std::move(lang)}};
    options.workingDir = home.Path();
    return options;
}

std::string Describe(const std::vector<std::string>& args) {
    std::string text = "tarvelo";
    for (const std::string& arg : args)
        text += " " + arg;
    return text;
}

// What a case promises on stdout.
enum class Stdout { Empty, Table, Csv };

struct Case {
    std::vector<std::string> args;
    int status;
    Stdout out;
    std::string errLine; // the single line on stderr, in part; empty: stderr stays empty
};

void ExpectCase(const Case& c, const ProgramResult& run) {
    SCOPED_TRACE(Describe(c.args) + "\nstderr: " + run.err);
    EXPECT_EQ(run.status, c.status);
    const auto errLines = SplitLines(run.err);
    if (c.errLine.empty()) {
        EXPECT_TRUE(run.err.empty());
    } else {
        ASSERT_EQ(errLines.size(), 1u);
        EXPECT_TRUE(run.err.ends_with('\n'));
        EXPECT_NE(errLines[0].find(c.errLine), std::string::npos);
        EXPECT_TRUE(errLines[0].starts_with("tarvelo: "));
    }
    const auto outLines = SplitLines(run.out);
    switch (c.out) {
    case Stdout::Empty:
        EXPECT_TRUE(run.out.empty());
        break;
    case Stdout::Table:
        EXPECT_EQ(outLines.size(), 21u);
        break;
    case Stdout::Csv:
        ASSERT_EQ(outLines.size(), 20u);
        EXPECT_EQ(outLines[0],
                  "period,calendar_days,working_days,days_off,short_days,hours40,hours36,hours24");
        break;
    }
}

// The holiday data the figures rest on: an unreadable file stops the command with its reason, missing data
// is one note on stderr while stdout carries the same table as ever.
TEST(Program, HolidayDataIsReported) {
    const TempDir home;
    const auto utf16 = home.Write("utf16.txt", std::string("\xFF\xFE-\0"
                                                           "0\0",
                                                           6));
    const std::string folder = home.Path().string();
    const std::string pdf = (home.Path() / "out.pdf").string();
    const std::string png = (home.Path() / "out.png").string();
    const std::vector<Case> cases = {
        {{"--table", "--holidays", "/no/such/file"},
         1,
         Stdout::Empty,
         "cannot read the holiday file /no/such/file: no such file"},
        {{"--table", "--csv", "--holidays", folder}, 1, Stdout::Empty, folder + ": it is a directory"},
        {{"--table", "--holidays", utf16.string()},
         1,
         Stdout::Empty,
         "UTF-16 is not supported, save as UTF-8"},
        {{"--pdf", pdf, "--holidays", "/no/such/file"}, 1, Stdout::Empty, "no such file"},
        {{"--png", png, "--holidays", utf16.string()}, 1, Stdout::Empty, "UTF-16 is not supported"},
        {{"--table", "--year", "2031"},
         0,
         Stdout::Table,
         "No holiday data for 2031: only weekends are counted"},
        {{"--table", "--csv", "--year", "2031", "--holidays", SHIPPED},
         0,
         Stdout::Csv,
         "No holiday data for 2031: only weekends are counted"},
        {{"--table", "--csv", "--year", "2015"}, 0, Stdout::Csv, ""},
        {{"--pdf", pdf, "--year", "2031"}, 0, Stdout::Empty, "No holiday data for 2031"},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, CleanRun(home)));
    EXPECT_FALSE(std::filesystem::exists(png));
}

// With no holiday file anywhere (the program copied where no data lies beside it) the table is the
// five-day week's, with the note on stderr only.
TEST(Program, NoHolidayFileFoundIsANote) {
    const TempDir home;
    const auto copy = home.Path() / "bin" / "tarvelo";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(PROGRAM, copy);
    const std::vector<std::string> args = {"--table", "--csv", "--year", "2015"};
    const ProgramResult run = RunProgram(copy, args, CleanRun(home));
    ExpectCase({args, 0, Stdout::Csv, "No holiday file found: only weekends are counted"}, run);
    const auto lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "Y,365,261,104,0,2088.0,1879.2,1252.8");
    // An empty holiday file gives the same stdout, with the other note.
    const auto emptyFile = home.Write("empty.txt", "");
    const ProgramResult empty =
        RunProgram(PROGRAM, {"--table", "--csv", "--year", "2015", "--holidays", emptyFile}, CleanRun(home));
    ExpectCase({args, 0, Stdout::Csv, "No holiday data for 2015"}, empty);
    EXPECT_EQ(empty.out, run.out);
}

} // namespace
