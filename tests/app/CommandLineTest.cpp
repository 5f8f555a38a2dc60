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
        {"--table", "--year", "1899"},
        {"--table", "--year", "3001"},
        {"--table", "--year", "20x5"},
        {"--table", "--year"},
        {"--table", "--year", ""},
        {"--bogus"},
        {"--table", "--check"},
        {"--csv"},
        {"--table", "extra"},
        {"--help=yes"},
        {"--check", "--year", "2015"},
        {"--table", "--holidays", "a", "--holidays", "b"},
        {"--png", "p.png", "--size", "0x5"},
        {"--png", "p.png", "--size", "5"},
        {"--png", "p.png", "--scale", "5"},
        {"--png", "p.png", "--mode", "x"},
        {"--pdf", "p.pdf", "--page-size", "B5"},
        {"--pdf", "p.pdf", "--mode", "hours"},
        {"--png", "p.png", "--landscape"},
        {"--table", "--size", "10x10"},
        {"--pdf", ""},
        {"--days", "01.01.2015"},
        {"--days", "01.01.2015", "--year", "2015"},
        {"--days", "01.01.2015", "31.01.2015", "--year", "2015"},
        {"--days", "--year", "2015", "01.01.2015", "31.01.2015"},
        {"--days=2015"},
        {"--days", "--format", "pdf"},
        {"--days", "01.01.2015", "31.01.2015", "--format", "xml"},
        {"--days", "--output", ""},
        {"--table", "--format", "csv"},
        {"--table", "--output", "t.csv"},
        {"--xlsx"},
        {"--xlsx", "n.xlsx", "--format", "csv"},
        {"--table", "--csv-sep", ";"},
        {"--table", "--csv", "--csv-sep", "|"},
        {"--days", "--decimal-comma"},
    };
    for (const auto& args : bad) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.commandLine) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLine, ExportOptionsReachTheirCommand) {
    const auto pdf = ParseCommandLine({"--pdf", "p.pdf", "--page-size=Letter", "--landscape"});
    ASSERT_TRUE(pdf.commandLine) << pdf.error;
    EXPECT_EQ(pdf.commandLine->command, Command::Pdf);
    EXPECT_EQ(pdf.commandLine->output, std::filesystem::path("p.pdf"));
    EXPECT_EQ(pdf.commandLine->pdf.pageSize, ExportPageSize::Letter);
    EXPECT_TRUE(pdf.commandLine->pdf.landscape);

    const auto png =
        ParseCommandLine({"--png=p.png", "--mode", "hours", "--size", "800x600", "--scale", "2"});
    ASSERT_TRUE(png.commandLine) << png.error;
    EXPECT_EQ(png.commandLine->command, Command::Png);
    EXPECT_EQ(png.commandLine->png.displayMode, 1);
    EXPECT_EQ(png.commandLine->png.width, 800);
    EXPECT_EQ(png.commandLine->png.height, 600);
    EXPECT_EQ(png.commandLine->png.scale, 2);
}

TEST(CommandLine, DaysWorkbookAndCsvStyleOptions) {
    const auto period =
        ParseCommandLine({"--days", "01.01.2015", "2015-03-31", "--format=ics", "--output", "d.ics"});
    ASSERT_TRUE(period.commandLine) << period.error;
    EXPECT_EQ(period.commandLine->command, Command::Days);
    EXPECT_EQ(period.commandLine->daysDates, (std::vector<std::string>{"01.01.2015", "2015-03-31"}));
    EXPECT_EQ(period.commandLine->daysFormat, CommandLine::DaysFormat::Ics);
    EXPECT_EQ(period.commandLine->output, std::filesystem::path("d.ics"));

    const auto year = ParseCommandLine({"--days", "--year", "2016", "--format", "xml"});
    ASSERT_TRUE(year.commandLine) << year.error;
    EXPECT_TRUE(year.commandLine->daysDates.empty());
    EXPECT_EQ(year.commandLine->year, 2016);
    EXPECT_TRUE(year.commandLine->output.empty());

    const auto book = ParseCommandLine({"--xlsx", "n.xlsx", "--year", "2015", "--holidays", "h.txt"});
    ASSERT_TRUE(book.commandLine) << book.error;
    EXPECT_EQ(book.commandLine->command, Command::Xlsx);
    EXPECT_EQ(book.commandLine->output, std::filesystem::path("n.xlsx"));

    const std::pair<const char*, char> separators[] = {{";", ';'}, {",", ','}, {"tab", '\t'}, {"\t", '\t'}};
    for (const auto& [text, separator] : separators) {
        const auto table = ParseCommandLine({"--table", "--csv", "--csv-sep", text, "--decimal-comma"});
        ASSERT_TRUE(table.commandLine) << table.error;
        EXPECT_EQ(table.commandLine->csvSeparator, separator);
        EXPECT_TRUE(table.commandLine->decimalComma);
    }
}

TEST(CommandLine, YearBoundsAreInclusive) {
    EXPECT_EQ(ParseCommandLine({"--table", "--year=1900"}).commandLine->year, 1900);
    EXPECT_EQ(ParseCommandLine({"--table", "--year=3000"}).commandLine->year, 3000);
}

} // namespace
