#include "data/HolidayFileCheck.h"

#include "data/CalendarDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Code = CheckCode;
using namespace std::string_literals;

HolidayFileCheck Check(std::string_view bytes) {
    const TempDir dir;
    return CheckHolidayFile(dir.Write("holidays.txt", bytes));
}

// Each line's number and its findings' codes, what the line is first.
struct LineCodes {
    std::uint64_t line;
    std::vector<CheckCode> codes;

    bool operator==(const LineCodes&) const = default;
};

std::vector<LineCodes> CodesOf(const HolidayFileCheck& check) {
    std::vector<LineCodes> lines;
    for (const CheckedLine& line : check.lines) {
        LineCodes& codes = lines.emplace_back(LineCodes{line.textLine, {}});
        for (const CheckFinding& finding : line.findings) {
            EXPECT_EQ(finding.line, line.textLine);
            codes.codes.push_back(finding.code);
        }
    }
    return lines;
}

void PrintTo(const LineCodes& codes, std::ostream* out) {
    *out << "line " << codes.line << ":";
    for (const CheckCode code : codes.codes)
        *out << ' ' << static_cast<int>(code);
}

// What each line is and what is wrong with it, by code and line; the problem count follows.
TEST(HolidayFileCheck, FindingsOfEachLine) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<LineCodes> lines;
        std::uint64_t problems;
    } cases[] = {
        {"a clean file", // 3 January 2015 is a Saturday, 30 April a Thursday
         "# header\nSAT=1\nSUN=1\n-01.01.2015 Новый год\n!30.04.2015\n+03.01.2015 x\n",
         {{1, {Code::Comment}},
          {2, {Code::WeekdaySet}},
          {3, {Code::WeekdaySet}},
          {4, {Code::Record}},
          {5, {Code::Record}},
          {6, {Code::Record}}},
         0},
        {"each reason to skip, CR LF counted as one break",
         "x\r\nMONDAY\r\n-aa\r\n-32.01.2015\r\n-01.13.2015\r\n-01.01.2300\r\n-01.01.2015\r\n-01.01.2015 "
         "again\r\n",
         {{1, {Code::NoKeyword}},
          {2, {Code::WeekdayWithoutEquals}},
          {3, {Code::DateUnreadable}},
          {4, {Code::DayOutOfRange}},
          {5, {Code::MonthOutOfRange}},
          {6, {Code::YearOutOfRange}},
          {7, {Code::Record}},
          {8, {Code::Duplicate}}},
         7},
        {"records read but probably not meant so",
         "!31.12.2015 end - of year\n" // "-" is tried before "!"
         "-04.01.2015\n"               // a Sunday
         "+07.01.2015\n"               // a Wednesday
         "!11.01.2015\n"               // a Sunday
         "-31.02.2015\n"
         "!01.01.2015\n" // a later "-" makes it a holiday
         "-01.01.2015\n"
         "SUN=4\n",
         {{1, {Code::Record, Code::KeywordNotFirst}},
          {2, {Code::Record, Code::DayOffOnWeekend}},
          {3, {Code::Record, Code::WorkdayOnWeekday}},
          {4, {Code::Record, Code::ShortenedDayOff}},
          {5, {Code::Record, Code::NoSuchDate}},
          {6, {Code::Record, Code::ShortenedDayOff}},
          {7, {Code::Record}},
          {8, {Code::WeekdaySet, Code::WeekdayValueReduced}}},
         7},
        {"a weekday set after the record decides it",
         "-07.01.2015\n!10.01.2015\n+10.01.2015\nWED=1\n",
         {{1, {Code::Record, Code::DayOffOnWeekend}},
          {2, {Code::Record}}, // worked by the "+" after it
          {3, {Code::Record}},
          {4, {Code::WeekdaySet}}},
         1},
        {"what a \"#\" takes with it",
         "-01.05.2015 # Праздник\n# a plain comment\nSAT=1 # sat\nSAT # hm\n",
         {{1, {Code::Comment, Code::RecordLostToComment}},
          {2, {Code::Comment}},
          {3, {Code::Comment, Code::WeekdayLostToComment}},
          {4, {Code::Comment}}},
         2},
        {"keywords out of place",
         "\xEF\xBB\xBF-01.05.2015\n -01.05.2015\n\t-02.05.2015\nЖЖЖ +01.05.2015\n x SAT=1\n",
         {{1, {Code::DateUnreadable, Code::ByteOrderMark}},
          {2, {Code::DayOutOfRange, Code::LeadingBlank}},
          {3, {Code::DayOutOfRange, Code::LeadingBlank}},
          {4, {Code::DateUnreadable, Code::KeywordNotFirst}},
          {5, {Code::WeekdaySet, Code::LeadingBlank}}},
         5},
        {"a byte-order mark after the first line is only text",
         "-04.05.2015\n\xEF\xBB\xBFx -05.05.2015\n",
         {{1, {Code::Record}}, {2, {Code::DateUnreadable, Code::KeywordNotFirst}}},
         1},
        {"NUL bytes",
         "-01.01.2015 a\0b\n\0-03.01.2015\n"s,
         {{1, {Code::Record, Code::NulByte}}, {2, {Code::NoKeyword, Code::NulByte}}},
         2},
        {"an over-long line is cut, its rest read as a line of its own",
         "-04.01.2015 " + std::string(1100, 'x') + "\n-05.05.2015 " + std::string(1012, 'y') + "\n",
         {{1, {Code::Record, Code::DayOffOnWeekend, Code::LineCut}},
          {1, {Code::NoKeyword}},
          {2, {Code::Record}}},
         2},
    };
    for (const auto& c : cases) {
        const HolidayFileCheck check = Check(c.bytes);
        ASSERT_EQ(check.status.state, HolidayFileState::Read) << c.name;
        EXPECT_EQ(CodesOf(check), c.lines) << c.name;
        EXPECT_EQ(check.summary.lines, check.lines.size()) << c.name;
        EXPECT_EQ(check.summary.problemLines, c.problems) << c.name;
    }
}

// What a finding concerns: the date and kind as written, the weekday, the number and the file's text.
TEST(HolidayFileCheck, FindingsCarryWhatTheyConcern) {
    const struct {
        std::string bytes;
        std::size_t line; // index of the checked line
        CheckFinding finding;
    } cases[] = {
        {"-09.05.2015 \xC4\xE5\xED\xFC\n", // Windows-1251, decoded as its line is
         0,
         {.code = Code::Record,
          .line = 1,
          .date = {2015, 5, 9},
          .kind = HOLIDAY_DAYOFF,
          .weekday = 6,
          .piece = "День"}},
        {"-04.05.2015 bell\a and \x1B[31m\n", // escaping is the words' business
         0,
         {.code = Code::Record,
          .line = 1,
          .date = {2015, 5, 4},
          .kind = HOLIDAY_DAYOFF,
          .weekday = 1,
          .piece = "bell\a and \x1B[31m"}},
        {"!31.02.2015\n",
         0,
         {.code = Code::Record, .line = 1, .date = {2015, 2, 31}, .kind = HOLIDAY_SHORTDAY}},
        {"x\n-01.01.2015\n-01.01.2015 again\n",
         2,
         {.code = Code::Duplicate, .line = 3, .date = {2015, 1, 1}, .kind = HOLIDAY_DAYOFF, .value = 2}},
        {"+01.13.2015\n", 0, {.code = Code::MonthOutOfRange, .line = 1, .value = 13}},
        {"-01.01.2300\n", 0, {.code = Code::YearOutOfRange, .line = 1, .value = 2300}},
        {"MONDAY\n", 0, {.code = Code::WeekdayWithoutEquals, .line = 1, .piece = "MON"}},
        {"SUN=4\n",
         0,
         {.code = Code::WeekdaySet, .line = 1, .weekday = 0, .value = 4, .weekdayKind = 1, .piece = "SUN"}},
        {"-aa\n", 0, {.code = Code::DateUnreadable, .line = 1, .piece = "-"}},
    };
    for (const auto& c : cases) {
        const HolidayFileCheck check = Check(c.bytes);
        ASSERT_GT(check.lines.size(), c.line) << c.bytes;
        EXPECT_EQ(check.lines[c.line].findings.front(), c.finding) << c.bytes;
    }
    // And the warnings'.
    const struct {
        std::string bytes;
        CheckFinding warning;
    } warnings[] = {
        {"-01.05.2015 # x\n",
         {.code = Code::RecordLostToComment, .line = 1, .date = {2015, 5, 1}, .kind = HOLIDAY_DAYOFF}},
        {"SUN=-7\n", {.code = Code::WeekdayValueReduced, .line = 1, .value = -7, .weekdayKind = -1}},
        {"ЖЖЖ +01.05.2015\n", {.code = Code::KeywordNotFirst, .line = 1, .value = 5, .piece = "+"}},
        {"😀 !05.05.2015\n", {.code = Code::KeywordNotFirst, .line = 1, .value = 3, .piece = "!"}},
        {"-29.02.2015\n", {.code = Code::NoSuchDate, .line = 1, .date = {2015, 2, 29}}},
        {"+07.01.2015\n", {.code = Code::WorkdayOnWeekday, .line = 1, .weekday = 3}},
        {"-01.01.2015 " + std::string(1100, 'x') + "\n", {.code = Code::LineCut, .line = 1, .value = 1024}},
    };
    for (const auto& c : warnings) {
        const HolidayFileCheck check = Check(c.bytes);
        ASSERT_FALSE(check.lines.empty()) << c.bytes;
        ASSERT_GE(check.lines[0].findings.size(), 2u) << c.bytes;
        EXPECT_EQ(check.lines[0].findings[1], c.warning) << c.bytes;
    }
}

// A character the line limit splits is said, and the record's text keeps its UTF-8 with one mark for it.
TEST(HolidayFileCheck, ACharacterSplitByTheLimitIsSaid) {
    std::string bytes = "-01.01.2015 a";
    for (int i = 0; i < 506; ++i)
        bytes += "ж";
    const HolidayFileCheck check = Check(bytes + "\n");
    ASSERT_EQ(check.lines.size(), 1u);
    const auto& findings = check.lines[0].findings;
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[1].code, Code::LineCut);
    EXPECT_EQ(findings[2].code, Code::SplitCharacter);
    EXPECT_TRUE(findings[0].piece.ends_with("жж\xEF\xBF\xBD")) << findings[0].piece.substr(0, 20);
    EXPECT_TRUE(check.lines[0].text.ends_with("жж\xEF\xBF\xBD"));
    // A cut between whole characters says nothing more.
    EXPECT_EQ(Check("-01.01.2015 " + std::string(1100, 'x') + "\n").lines[0].findings.size(), 2u);
}

// The line as read, decoded as a whole and cut at a NUL; the rest of an over-long line says so.
TEST(HolidayFileCheck, LinesKeepTheirText) {
    const HolidayFileCheck check =
        Check("-09.05.2015 \xC4\xE5\xED\xFC\n-11.05.2015 День\0tail\n"s + std::string(1030, 'z'));
    ASSERT_EQ(check.lines.size(), 4u);
    EXPECT_EQ(check.lines[0].text, "-09.05.2015 День");
    EXPECT_EQ(check.lines[1].text, "-11.05.2015 День");
    EXPECT_EQ(check.lines[2].text, std::string(1024, 'z'));
    EXPECT_FALSE(check.lines[2].continued);
    EXPECT_EQ(check.lines[3].text, "zzzzz");
    EXPECT_TRUE(check.lines[3].continued);
    EXPECT_EQ(check.lines[3].textLine, 3u);
}

TEST(HolidayFileCheck, SummaryCountsRecordsPerYear) {
    const HolidayFileCheck check = Check("-01.01.2015\n-02.01.2015\n-01.01.2016\n-01.01.2016\nSAT=0\n");
    const CheckSummary& summary = check.summary;
    EXPECT_EQ(summary.minYear, 2015);
    EXPECT_EQ(summary.maxYear, std::max(2016, CurrentCalendarYear() + 1));
    EXPECT_EQ(summary.recordsPerYear.at(2015), 2);
    EXPECT_EQ(summary.recordsPerYear.at(2016), 1);
    EXPECT_EQ(summary.records.size(), 3u);
    EXPECT_EQ(summary.kinds[6], 0); // the Saturday set by the file
}

TEST(HolidayFileCheck, EmptyFileIsReadWithAProblemAndUnreadableFilesAreNot) {
    const HolidayFileCheck empty = Check("");
    EXPECT_EQ(empty.status.state, HolidayFileState::Read);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_TRUE(empty.summary.empty);
    EXPECT_EQ(empty.summary.problemLines, 1u);

    const TempDir dir;
    const struct {
        std::filesystem::path path;
        HolidayFileProblem problem;
    } cases[] = {
        {dir.Path() / "none", HolidayFileProblem::Missing},
        {dir.Path(), HolidayFileProblem::Directory},
        {dir.Write("utf16.txt", "\xFF\xFE-\0"
                                "1\0\n\0"s),
         HolidayFileProblem::Utf16},
    };
    for (const auto& c : cases) {
        const HolidayFileCheck check = CheckHolidayFile(c.path);
        EXPECT_EQ(check.status.state, HolidayFileState::Unreadable) << c.path;
        EXPECT_EQ(check.status.problem, c.problem) << c.path;
        EXPECT_TRUE(check.lines.empty()) << c.path;
    }
}

} // namespace
