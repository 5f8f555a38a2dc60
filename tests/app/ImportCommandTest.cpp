#include "CommandLine.h"
#include "ConsoleMain.h"
#include "exchange/CsvReader.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = fs::path(TARVELO_SOURCE_DIR) / "tests" / "exchange" / "fixtures";

struct CommandRun {
    std::optional<int> status;
    std::string out, err;
};

CommandRun RunArgs(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const std::optional<int> status = RunConsoleCommand(args, out, err).status;
    return {status, out.str(), err.str()};
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

TEST(ImportCommand, OptionsGoTogether) {
    const auto parsed = ParseCommandLine({"--import", "c.xml", "--into=h.txt", "--replace", "--dry-run"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->command, CommandLine::Command::Import);
    EXPECT_EQ(parsed.commandLine->importFile, fs::path("c.xml"));
    EXPECT_EQ(parsed.commandLine->into, fs::path("h.txt"));
    EXPECT_TRUE(parsed.commandLine->replace && parsed.commandLine->dryRun);
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--import"},
                                                                 {"--import", ""},
                                                                 {"--table", "--into", "h.txt"},
                                                                 {"--replace"},
                                                                 {"--import", "a", "--dry-run=1"}})
        EXPECT_FALSE(ParseCommandLine(bad).commandLine) << bad[0];
}

// The norms the table shows after the import are the ones the CSV's own rows state.
TEST(ImportCommand, RoundTripGivesTheNormsTheCsvStates) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", "SAT=1\nSUN=1\n");
    const fs::path csv = FIXTURES / "calendar-2027-2029.csv";
    const CommandRun import = RunArgs({"--import", csv.string(), "--into", target.string()});
    ASSERT_EQ(import.status, 0) << import.err;
    EXPECT_NE(import.out.find("tarvelo --table --year 2028 --holidays " + target.string()),
              std::string::npos);
    EXPECT_NE(import.out.find("with problems: 0"), std::string::npos) << import.out;

    const CsvDocument rows = ReadCsv(ReadBytes(csv));
    ASSERT_EQ(rows.records.size(), 4u);
    for (std::size_t i = 1; i < rows.records.size(); ++i) {
        const std::vector<std::string>& row = rows.records[i].fields;
        const CommandRun table =
            RunArgs({"--table", "--year", row[0], "--holidays", target.string(), "--csv"});
        ASSERT_EQ(table.status, 0);
        // period,calendar_days,working_days,days_off,short_days,hours40,hours36,hours24
        const auto year = Split(Split(table.out, '\n').back(), ',');
        ASSERT_EQ(year.size(), 8u) << table.out;
        EXPECT_EQ(year[2], row[13]) << row[0];
        EXPECT_EQ(year[3], row[14]) << row[0];
        for (std::size_t hours = 0; hours < 3; ++hours)
            EXPECT_DOUBLE_EQ(std::stod(year[5 + hours]), std::stod(row[15 + hours])) << row[0];
    }
}

// The new file would start from the shipped one, which holds 2027 already.
TEST(ImportCommand, DryRunShowsTheLinesAndWritesNothing) {
    const TempDir dir;
    const fs::path target = dir.Path() / "new" / "holidays.txt";
    const CommandRun run = RunArgs({"--import", (FIXTURES / "calendar-2027.xml").string(), "--into",
                                    target.string(), "--dry-run", "--replace"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n+20.02.2027 рабочий день по переносу\n!20.02.2027 "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2027: 13"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Would import: 2027; would skip: none; refused: none\n"), std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

TEST(ImportCommand, RefusalsExitWithOneAndNameTheFile) {
    const TempDir dir;
    const std::string mine = "SAT=1\n-01.01.2027 mine\n";
    const fs::path target = dir.Write("holidays.txt", mine);
    const fs::path bad = dir.Write("broken.csv", "\"Год/Месяц\"\n\"2027\",\"1\"\n");
    const struct {
        fs::path source;
        std::string says;
    } cases[] = {
        {FIXTURES / "calendar-2027.xml", "already holds dated records of 2027"},
        {bad, bad.string() + ":1: "},
        {dir.Path() / "missing.xml", (dir.Path() / "missing.xml").string() + ": "},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunArgs({"--import", c.source.string(), "--into", target.string()});
        EXPECT_EQ(run.status, 1) << c.source;
        EXPECT_EQ(run.err.rfind("tarvelo: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(ReadBytes(target), mine);
    }
}

// A multi-year file into a target that has 2027: 2027 is skipped with a note, 2028 (whose row disagrees
// with its day lists) with a warning naming the line and both figures, the rest is imported.
TEST(ImportCommand, ImportsTheSoundYearsOfAMultiYearFile) {
    const TempDir dir;
    const std::string mine = "SAT=1\nSUN=1\n-01.01.2027 mine\n";
    const fs::path target = dir.Write("holidays.txt", mine);
    const fs::path csv = FIXTURES / "calendar-2027-2030.csv";
    const CommandRun run = RunArgs({"--import", csv.string(), "--into", target.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> notes = Split(run.err, '\n');
    ASSERT_EQ(notes.size(), 2u) << run.err;
    EXPECT_EQ(notes[0].rfind("tarvelo: note: 2027 skipped: " + target.string() + " already holds", 0), 0u);
    EXPECT_EQ(notes[1],
              "tarvelo: warning: 2028 skipped: " + csv.string() +
                  ":3: the row states 1792.8 hours at 36 hours a week, its day lists give 1788.8; give "
                  "--trust-days to take its day lists as they stand");
    EXPECT_NE(run.out.find("Imported: 2029, 2030; skipped: 2027, 2028; refused: none\n"), std::string::npos)
        << run.out;
    const std::string written = ReadBytes(target);
    EXPECT_EQ(written.rfind(mine, 0), 0u);
    EXPECT_NE(written.find("-08.03.2030 "), std::string::npos);
    EXPECT_EQ(written.find("2028"), std::string::npos);

    // Again: every year is now skipped, so nothing is imported and the file stays as it is.
    const CommandRun again = RunArgs({"--import", csv.string(), "--into", target.string()});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("tarvelo: no year of " + csv.string() + " was imported\n"), std::string::npos)
        << again.err;
    EXPECT_EQ(ReadBytes(target), written);
}

// --year picks years of the file; a year asked for whose row disagrees with its day lists is refused, and
// nothing is written, unless --trust-days takes the day lists as they stand.
TEST(ImportCommand, YearAndTrustDays) {
    const TempDir dir;
    const std::string mine = "SAT=1\nSUN=1\n";
    const fs::path csv = FIXTURES / "calendar-2027-2030.csv";
    const struct {
        std::vector<std::string> options;
        int status;
        const char* says;                  // on stdout when it succeeds, on stderr when it fails
        std::vector<std::string> imported; // a dated line of each year written
    } cases[] = {
        {{"--year", "2029"}, 0, "Imported: 2029; skipped: none; refused: none", {"-08.03.2029 "}},
        {{"--year=2030,2027"}, 0, "Imported: 2027, 2030;", {"-08.03.2030 ", "-22.02.2027 "}},
        {{"--year", "2028"},
         1,
         ":3: the row states 1792.8 hours at 36 hours a week, its day lists give 1788.8",
         {}},
        {{"--year", "2028,2029"}, 1, "2028", {}},
        {{"--year", "2028", "--trust-days"}, 0, "Imported: 2028;", {"-08.03.2028 "}},
        {{"--year", "2031"}, 1, "holds no year 2031", {}},
    };
    for (const auto& c : cases) {
        const fs::path target = dir.Write("holidays.txt", mine);
        std::vector<std::string> args = {"--import", csv.string(), "--into", target.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CommandRun run = RunArgs(args);
        EXPECT_EQ(run.status, c.status) << c.options[0] << run.err;
        EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.says), std::string::npos) << run.out << run.err;
        const std::string written = ReadBytes(target);
        if (c.status != 0) {
            EXPECT_EQ(written, mine);
        }
        for (const std::string& line : c.imported)
            EXPECT_NE(written.find("\n" + line), std::string::npos) << line;
        EXPECT_EQ(std::count(written.begin(), written.end(), '#'), static_cast<long>(c.imported.size()));
    }
    const CommandRun trusted = RunArgs({"--import", csv.string(), "--into", (dir.Path() / "t.txt").string(),
                                        "--year", "2028", "--trust-days"});
    EXPECT_NE(trusted.err.find("tarvelo: warning: 2028 imported from its day lists: "), std::string::npos)
        << trusted.err;
    // A dry run imports nothing, and says so.
    const CommandRun dry = RunArgs({"--import", csv.string(), "--into", (dir.Path() / "d.txt").string(),
                                    "--year", "2028", "--trust-days", "--dry-run"});
    EXPECT_NE(dry.err.find("tarvelo: warning: 2028 would be imported from its day lists: "),
              std::string::npos)
        << dry.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "d.txt"));
    // A year refused beside a sound one is named once, in the error.
    const CommandRun refused =
        RunArgs({"--import", csv.string(), "--into", (dir.Path() / "r.txt").string(), "--year", "2028,2029"});
    EXPECT_EQ(Split(refused.err, '\n').size(), 1u) << refused.err;
    EXPECT_NE(refused.err.find("2028"), std::string::npos) << refused.err;
}

// Text from the file and the file's name enter the messages escaped: one line each, no terminal control.
TEST(ImportCommand, MessagesStayOneLine) {
    const TempDir dir;
    const fs::path target = dir.Write("holidays.txt", "SAT=1\n");
    const fs::path forged = dir.Write("forged\x1b[2J.xml", "<calendar year=\"2027\"><days>\n"
                                                           "<day d=\"&#10;tarvelo: forged\" t=\"1\"/>"
                                                           "</days></calendar>");
    const CommandRun run = RunArgs({"--import", forged.string(), "--into", target.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("forged\\x1B[2J.xml:2: d=\"\\ntarvelo: forged\" is not a date"), std::string::npos)
        << run.err;
}

} // namespace
