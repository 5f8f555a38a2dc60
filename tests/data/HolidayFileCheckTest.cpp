#include "data/HolidayFileCheck.h"

#include "data/CalendarDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct CheckRun {
    bool read = false;
    std::vector<LineVerdict> verdicts;
    CheckSummary summary;
};

CheckRun Check(std::string_view bytes) {
    const TempDir dir;
    CheckRun run;
    run.read = CheckHolidayFile(
                   dir.Write("holidays.txt", bytes),
                   [&run](const LineVerdict& v) { run.verdicts.push_back(v); }, run.summary)
                   .state == HolidayFileState::Read;
    return run;
}

bool HasWarning(const LineVerdict& verdict, std::string_view fragment) {
    for (const std::string& warning : verdict.warnings)
        if (warning.find(fragment) != std::string::npos)
            return true;
    return false;
}

TEST(HolidayFileCheck, CleanFileHasNoProblems) {
    const CheckRun run = Check("# header\nSAT=1\nSUN=1\n-01.01.2015 Новый год\n!30.04.2015\n+03.01.2015 x\n");
    ASSERT_TRUE(run.read);
    EXPECT_EQ(run.summary.lines, 6u);
    EXPECT_EQ(run.summary.problemLines, 0u); // 3 January 2015 is a Saturday, 30 April a Thursday
    EXPECT_TRUE(run.verdicts[0].skipped);
    EXPECT_EQ(run.verdicts[3].meaning, "day off on 01.01.2015, \"Новый год\" (Thursday)");
}

TEST(HolidayFileCheck, DescriptionsAreDecodedAsTheirLineIs) {
    // "День" in Windows-1251 and in UTF-8: the line as a whole decides.
    const CheckRun run = Check("-09.05.2015 \xC4\xE5\xED\xFC\n-11.05.2015 День\n");
    ASSERT_EQ(run.verdicts.size(), 2u);
    EXPECT_EQ(run.verdicts[0].text, "-09.05.2015 День");
    EXPECT_EQ(run.verdicts[0].meaning, "day off on 09.05.2015, \"День\" (Saturday)");
    EXPECT_EQ(run.verdicts[1].meaning, "day off on 11.05.2015, \"День\" (Monday)");
}

TEST(HolidayFileCheck, ExplainsEachSkipReasonWithLineNumbers) {
    const CheckRun run = Check("x\r\nMONDAY\r\n-aa\r\n-32.01.2015\r\n-01.13.2015\r\n-01.01.2300\r\n"
                               "-01.01.2015\r\n-01.01.2015 again\r\n");
    ASSERT_EQ(run.verdicts.size(), 8u);
    EXPECT_EQ(run.verdicts[1].textLine, 2u);
    EXPECT_NE(run.verdicts[0].meaning.find("no keyword"), std::string::npos);
    EXPECT_NE(run.verdicts[1].meaning.find("no \"=\""), std::string::npos);
    EXPECT_NE(run.verdicts[2].meaning.find("no date"), std::string::npos);
    EXPECT_NE(run.verdicts[3].meaning.find("day 32"), std::string::npos);
    EXPECT_NE(run.verdicts[4].meaning.find("month 13"), std::string::npos);
    EXPECT_NE(run.verdicts[5].meaning.find("year 2300"), std::string::npos);
    EXPECT_FALSE(run.verdicts[6].skipped);
    EXPECT_EQ(run.verdicts[7].meaning, "skipped: duplicate of line 7 (day off on 01.01.2015)");
    EXPECT_EQ(run.summary.problemLines, 7u);
}

TEST(HolidayFileCheck, WarnsAboutLinesReadButProbablyNotMeant) {
    const CheckRun run =
        Check("!31.12.2015 end - of year\n-04.01.2015\n+07.01.2015\n!11.01.2015\n-31.02.2015\n"
              "!01.01.2015\n-01.01.2015\nSUN=4\n");
    ASSERT_EQ(run.verdicts.size(), 8u);
    EXPECT_NE(run.verdicts[0].meaning.find("day off on 31.12.2015"), std::string::npos);
    EXPECT_TRUE(HasWarning(run.verdicts[0], "not the line's first character"));
    EXPECT_TRUE(HasWarning(run.verdicts[1], "regular day off: changes nothing")); // Sunday
    EXPECT_TRUE(HasWarning(run.verdicts[2], "working weekday: changes nothing")); // Wednesday
    EXPECT_TRUE(HasWarning(run.verdicts[3], "stays a day off"));                  // Sunday
    EXPECT_TRUE(HasWarning(run.verdicts[4], "does not exist"));
    EXPECT_TRUE(HasWarning(run.verdicts[5], "stays a day off")); // a later "-" makes it a holiday
    EXPECT_TRUE(run.verdicts[6].warnings.empty());
    EXPECT_TRUE(HasWarning(run.verdicts[7], "remainder by 3"));
}

// What --check tells beyond the line's meaning: records lost to "#", keywords out of place and why, text
// made safe for the terminal, and a line of exactly 1024 bytes that loses nothing.
TEST(HolidayFileCheck, ExplainsSurprises) {
    const struct {
        std::string line;
        bool problem;
        std::string fragment; // in a warning, or in the shown text when no warning is expected
    } cases[] = {
        {"-01.05.2015 # Праздник", true, "the record is lost"},
        {"# a plain comment", false, "# a plain comment"},
        {" -01.05.2015", true, "the line starts with a space"},
        {"\xEF\xBB\xBF-01.05.2015", true, "byte-order mark"},
        {"ЖЖЖ +01.05.2015", true, "column 5"},
        {"-04.05.2015 bell\a and \x1B[31m", false, "bell\\x07 and \\x1B[31m"},
        {"-04.05.2015 " + std::string(1012, 'x'), false, std::string(1012, 'x')},
    };
    for (const auto& c : cases) {
        const CheckRun run = Check(c.line + "\n");
        ASSERT_EQ(run.verdicts.size(), 1u) << c.line;
        const LineVerdict& verdict = run.verdicts[0];
        EXPECT_EQ(verdict.problem, c.problem) << c.line;
        EXPECT_EQ(run.summary.problemLines, c.problem ? 1u : 0u) << c.line;
        if (c.problem)
            EXPECT_TRUE(HasWarning(verdict, c.fragment)) << c.line;
        else
            EXPECT_NE(verdict.text.find(c.fragment), std::string::npos) << verdict.text;
    }
}

TEST(HolidayFileCheck, OverlongLineIsReportedAsCut) {
    const CheckRun run = Check("-01.01.2015 " + std::string(1100, 'x') + "\n");
    ASSERT_EQ(run.verdicts.size(), 2u);
    EXPECT_TRUE(HasWarning(run.verdicts[0], "longer than 1024"));
    EXPECT_TRUE(run.verdicts[1].continued);
    EXPECT_EQ(run.verdicts[1].textLine, 1u);
}

TEST(HolidayFileCheck, SummaryCountsRecordsPerYear) {
    const CheckRun run = Check("-01.01.2015\n-02.01.2015\n-01.01.2016\n");
    EXPECT_EQ(run.summary.minYear, 2015);
    EXPECT_EQ(run.summary.maxYear, std::max(2016, CurrentCalendarYear() + 1));
    EXPECT_EQ(run.summary.recordsPerYear.at(2015), 2);
    EXPECT_EQ(run.summary.recordsPerYear.at(2016), 1);
}

TEST(HolidayFileCheck, EmptyFileIsReadWithAProblemAndMissingFileIsNot) {
    const CheckRun empty = Check("");
    EXPECT_TRUE(empty.read);
    EXPECT_TRUE(empty.summary.empty);
    EXPECT_EQ(empty.summary.problemLines, 1u);
    const TempDir dir;
    CheckSummary summary;
    EXPECT_EQ(CheckHolidayFile(
                  dir.Path() / "none", [](const LineVerdict&) {}, summary)
                  .problem,
              HolidayFileProblem::Missing);
    EXPECT_EQ(CheckHolidayFile(
                  dir.Path(), [](const LineVerdict&) {}, summary)
                  .problem,
              HolidayFileProblem::Directory);
}

} // namespace
