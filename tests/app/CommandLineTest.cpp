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
        {"--table", "--legend"},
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
    EXPECT_EQ(pdf.commandLine->pdf.legend, PaperLegend::Without);
    const auto legend = ParseCommandLine({"--legend", "--pdf", "p.pdf"});
    ASSERT_TRUE(legend.commandLine) << legend.error;
    EXPECT_EQ(legend.commandLine->pdf.legend, PaperLegend::With);

    const auto png =
        ParseCommandLine({"--png=p.png", "--mode", "hours", "--size", "800x600", "--scale", "2"});
    ASSERT_TRUE(png.commandLine) << png.error;
    EXPECT_EQ(png.commandLine->command, Command::Png);
    EXPECT_EQ(png.commandLine->png.displayMode, 1);
    EXPECT_EQ(png.commandLine->png.width, 800);
    EXPECT_EQ(png.commandLine->png.height, 600);
    EXPECT_EQ(png.commandLine->png.scale, 2);
    EXPECT_FALSE(png.commandLine->png.markShortDays);
    const auto marked = ParseCommandLine({"--png", "p.png", "--legend"});
    ASSERT_TRUE(marked.commandLine) << marked.error;
    EXPECT_TRUE(marked.commandLine->png.markShortDays);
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

// Options come in any order: the free words belong to the command wherever they stand, and an optional value
// is never taken from an option.
TEST(CommandLine, AnyOrderMeansTheSame) {
    const std::vector<std::vector<std::vector<std::string>>> orders = {
        {{"--check", "f.txt", "--problems"},
         {"--check", "--problems", "f.txt"},
         {"--problems", "--check", "f.txt"},
         {"f.txt", "--problems", "--check"},
         {"--check=f.txt", "--problems"}},
        {{"--table", "--year", "2015"}, {"--year", "2015", "--table"}, {"--year=2015", "--table"}},
        {{"--norm", "01.01.2015", "31.01.2015", "--except", "05.01.2015..06.01.2015", "--csv"},
         {"--csv", "--norm", "01.01.2015", "--except", "05.01.2015..06.01.2015", "31.01.2015"},
         {"--except=05.01.2015..06.01.2015", "01.01.2015", "31.01.2015", "--csv", "--norm"}},
        {{"--days", "01.01.2015", "31.01.2015", "--format", "json", "--output", "d.json"},
         {"--format", "json", "--days", "01.01.2015", "--output", "d.json", "31.01.2015"}},
        {{"--import", "c.csv", "--into", "h.txt", "--dry-run"},
         {"--dry-run", "--into", "h.txt", "--import", "c.csv"}},
        {{"--pdf", "p.pdf", "--landscape", "--page-size", "A3"},
         {"--page-size", "A3", "--landscape", "--pdf", "p.pdf"}},
        {{"--table", "--csv", "--csv-sep", ";", "--decimal-comma"},
         {"--decimal-comma", "--csv-sep", ";", "--csv", "--table"}},
        {{"--roster", "Д Н О В", "01.01.2026", "31.03.2026", "--shift", "Д=08:00-20:00/1", "--shift",
          "Н=20:00-08:00", "--accounting", "quarter", "--csv"},
         {"01.01.2026", "--shift", "Д=08:00-20:00/1", "--roster", "Д Н О В", "--accounting=quarter",
          "31.03.2026", "--csv", "--shift=Н=20:00-08:00"}},
        {{"--roster", "2/2", "--pdf", "r.pdf"},
         {"--pdf", "r.pdf", "--roster", "2/2"},
         {"--pdf=r.pdf", "--roster=2/2"}},
        {{"--roster-file", "r.txt", "--start", "01.01.2026", "--year", "2026"},
         {"--year", "2026", "--start=01.01.2026", "--roster-file=r.txt"}},
    };
    for (const auto& group : orders) {
        const auto usual = ParseCommandLine(group.front());
        ASSERT_TRUE(usual.commandLine) << group.front().front() << ": " << usual.error;
        for (const auto& args : group) {
            const auto parsed = ParseCommandLine(args);
            ASSERT_TRUE(parsed.commandLine) << args.front() << ": " << parsed.error;
            EXPECT_TRUE(*parsed.commandLine == *usual.commandLine) << args.front() << " " << args.back();
        }
    }
}

// --check takes a following word as its FILE only when the word is not an option; "-" is a file name.
TEST(CommandLine, OptionalFileNeverTakesAnOption) {
    const struct {
        std::vector<std::string> args;
        std::optional<std::filesystem::path> holidays;
        bool problemsOnly;
    } cases[] = {
        {{"--check", "--problems"}, std::nullopt, true},
        {{"--check", "-"}, "-", false},
        {{"--check", "--holidays", "h.txt"}, "h.txt", false},
        {{"--holidays", "h.txt", "--problems", "--check"}, "h.txt", true},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(parsed.commandLine) << c.args.back() << ": " << parsed.error;
        EXPECT_EQ(parsed.commandLine->command, Command::Check);
        EXPECT_EQ(parsed.commandLine->holidays, c.holidays) << c.args.back();
        EXPECT_EQ(parsed.commandLine->problemsOnly, c.problemsOnly);
    }
}

// The free words a command cannot take, and the file named twice, are refused with the word that is too many.
TEST(CommandLine, FreeWordsBeyondTheCommand) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--check", "a.txt", "b.txt"}, "unexpected argument \"b.txt\""},
        {{"--check=a.txt", "b.txt"}, "unexpected argument \"b.txt\""},
        {{"--norm", "01.01.2015", "02.01.2015", "03.01.2015"}, "unexpected argument \"03.01.2015\""},
        {{"--csv", "01.01.2015", "--norm"}, "--norm needs two dates, FROM and TO"},
        {{"--days", "--format", "json", "01.01.2015"}, "--days needs both FROM and TO, or neither"},
        {{"2015", "--table"}, "unexpected argument \"2015\""},
        {{"holidays.txt"}, "unexpected argument \"holidays.txt\""},
        {{"--check", "-x"}, "unknown option -x"},
        {{"--holidays", "a.txt", "--check", "b.txt"}, "the holiday file is given twice"},
        {{"--check", "b.txt", "--holidays", "a.txt"}, "the holiday file is given twice"},
        {{"--roster", "2/2", "01.01.2026"}, "--roster needs both FROM and TO, or neither"},
        {{"--roster", "2/2", "01.01.2026", "31.01.2026", "01.02.2026"}, "unexpected argument \"01.02.2026\""},
        {{"--roster-file", "r.txt", "--year", "2026", "01.01.2026", "31.01.2026"},
         "--roster-file takes --year or FROM TO, not both"},
        {{"--roster", "2/2", "--roster-file", "r.txt"},
         "options --roster and --roster-file cannot be used together"},
        {{"--pdf", "p.pdf", "--table"}, "options --pdf and --table cannot be used together"},
        {{"--roster", "2/2", "--png", "p.png"}, "options --roster and --png cannot be used together"},
        {{"--roster", "--csv"}, "option --roster needs a value"},
        {{"--roster-file", "--csv"}, "--roster-file needs a file name"},
        {{"--roster", "2/2", "--accounting", "week"},
         "--accounting is month, quarter, half or year, not \"week\""},
        {{"--norm", "01.01.2026", "31.01.2026", "--shift", "Д=08:00-20:00"},
         "--start, --shift and --accounting go with --roster or --roster-file"},
    };
    for (const auto& [args, error] : cases) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.commandLine) << args.front();
        EXPECT_EQ(parsed.error, error) << args.front();
    }
}

TEST(CommandLine, YearBoundsAreInclusive) {
    EXPECT_EQ(ParseCommandLine({"--table", "--year=1900"}).commandLine->year, 1900);
    EXPECT_EQ(ParseCommandLine({"--table", "--year=3000"}).commandLine->year, 3000);
}

} // namespace
