#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Command = CommandLine::Command;

TEST(CommandLine, NoArgumentsMeansWindow) {
    const auto parsed = ParseCommandLine({});
    ASSERT_TRUE(parsed.commandLine);
    EXPECT_EQ(parsed.commandLine->command, Command::Window);
}

TEST(CommandLine, TableWithAllOptionsInBothForms) {
    const auto parsed = ParseCommandLine({"--table", "--year", "2015", "--holidays=/tmp/h.txt", "--csv"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->command, Command::Table);
    EXPECT_EQ(parsed.commandLine->year, 2015);
    EXPECT_EQ(parsed.commandLine->holidays, std::filesystem::path("/tmp/h.txt"));
    EXPECT_TRUE(parsed.commandLine->csv);
}

TEST(CommandLine, CheckTakesAnOptionalFile) {
    EXPECT_EQ(ParseCommandLine({"--check", "f.txt"}).commandLine->holidays, std::filesystem::path("f.txt"));
    EXPECT_FALSE(ParseCommandLine({"--check"}).commandLine->holidays);
}

TEST(CommandLine, Errors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--table", "--year", "1899"}, {"--table", "--year", "3001"},
        {"--table", "--year", "20x5"}, {"--table", "--year"},
        {"--table", "--year", ""},     {"--bogus"},
        {"--table", "--check"},        {"--csv"},
        {"--table", "extra"},          {"--help=yes"},
        {"--check", "--year", "2015"}, {"--table", "--holidays", "a", "--holidays", "b"},
    };
    for (const auto& args : bad) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.commandLine) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLine, YearBoundsAreInclusive) {
    EXPECT_EQ(ParseCommandLine({"--table", "--year=1900"}).commandLine->year, 1900);
    EXPECT_EQ(ParseCommandLine({"--table", "--year=3000"}).commandLine->year, 3000);
}

} // namespace
