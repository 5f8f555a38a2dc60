#include "data/HolidayLine.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using Outcome = HolidayLineOutcome;

struct LineCase {
    const char* name;
    std::string_view line;
    Outcome outcome;
    int day = 0, month = 0, year = 0;
    HolidayKind kind = HOLIDAY_WORKDAY;
    std::string_view description = {};
};

const LineCase DATED_CASES[] = {
    {"VictoryDay", "-09.05.2015 Victory Day", Outcome::Dated, 9, 5, 2015, HOLIDAY_DAYOFF, "Victory Day"},
    {"PreHoliday", "!30.04.2015 предпраздничный", Outcome::Dated, 30, 4, 2015, HOLIDAY_SHORTDAY,
     "предпраздничный"},
    // The hyphen of the description is a "-" keyword, which comes before "!".
    {"HyphenInTextMakesDayOff", "!30.04.2015 pre-holiday", Outcome::Dated, 30, 4, 2015, HOLIDAY_DAYOFF,
     "pre-holiday"},
    {"WorkdayNoText", "+11.01.2016", Outcome::Dated, 11, 1, 2016, HOLIDAY_WORKDAY, ""},
    // No "+" in the line, and "-" comes before "!" in the keyword order.
    {"MinusInTextWins", "!31.12.2015 end - of year", Outcome::Dated, 31, 12, 2015, HOLIDAY_DAYOFF,
     "end - of year"},
    {"Feb31Accepted", "-31.02.2015", Outcome::Dated, 31, 2, 2015, HOLIDAY_DAYOFF},
    {"EarliestYear", "-15.06.1962", Outcome::Dated, 15, 6, 1962, HOLIDAY_DAYOFF},
    {"LatestYear", "-15.06.2199", Outcome::Dated, 15, 6, 2199, HOLIDAY_DAYOFF},
    {"SpacesBeforeNumbers", "- 1. 5. 2015", Outcome::Dated, 1, 5, 2015, HOLIDAY_DAYOFF, "1. 5. 2015"},
    {"TextAfterNul", std::string_view("-01.05.2015 May\0Day", 19), Outcome::Dated, 1, 5, 2015, HOLIDAY_DAYOFF,
     "May"},
};

const LineCase SKIPPED_CASES[] = {
    {"WeekdayWordInText", "-23.02.2015 holiday MONDAY", Outcome::WeekdayWithoutEquals},
    {"Comment", "-01.05.2015 # May Day", Outcome::Comment},
    {"NoKeyword", "01.05.2015 May Day", Outcome::NoKeyword},
    {"YearTooEarly", "-15.06.1961", Outcome::DateOutOfRange},
    {"YearTooLate", "-15.06.2200", Outcome::DateOutOfRange},
    {"Day32", "-32.01.2015", Outcome::DateOutOfRange},
    {"Month13", "-15.13.2015", Outcome::DateOutOfRange},
    {"Day0", "-00.01.2015", Outcome::DateOutOfRange},
    // Read from the second byte: the first number is -1.
    {"LeadingSpace", " -01.01.2015", Outcome::DateOutOfRange},
    {"KeywordOnly", "-", Outcome::DateUnreadable},
    {"SpaceBeforeDot", "-01 .01.2015", Outcome::DateUnreadable},
    {"NoYear", "-01.01.", Outcome::DateUnreadable},
    {"ThirtyDigitDay", "-123456789012345678901234567890.01.2015", Outcome::DateOutOfRange},
    {"ThirtyDigitNegativeYear", "-01.01.-123456789012345678901234567890", Outcome::DateOutOfRange},
    {"NulHidesKeyword", std::string_view("\0-01.01.2015", 12), Outcome::NoKeyword},
};

class DatedLineTest : public testing::TestWithParam<LineCase> {};
class SkippedLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(DatedLineTest, ReadsRecord) {
    const LineCase& c = GetParam();
    const ParsedHolidayLine parsed = ParseHolidayLine(c.line);
    ASSERT_EQ(parsed.outcome, c.outcome);
    EXPECT_EQ(parsed.day, c.day);
    EXPECT_EQ(parsed.month, c.month);
    EXPECT_EQ(parsed.year, c.year);
    EXPECT_EQ(parsed.kind, c.kind);
    EXPECT_EQ(parsed.description, c.description);
}

TEST_P(SkippedLineTest, IsSkippedForItsReason) {
    EXPECT_EQ(ParseHolidayLine(GetParam().line).outcome, GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(HolidayLine, DatedLineTest, testing::ValuesIn(DATED_CASES), CaseName());
INSTANTIATE_TEST_SUITE_P(HolidayLine, SkippedLineTest, testing::ValuesIn(SKIPPED_CASES), CaseName());

struct WeekdayCase {
    const char* name;
    std::string_view line;
    int weekday;
    int kind;
};

const WeekdayCase WEEKDAY_CASES[] = {
    {"SaturdayWorking", "SAT=0", 6, 0},
    {"SundayOff", "SUN=1", 0, 1},
    {"FourModThree", "SUN=4", 0, 1},
    {"Two", "SUN=2", 0, 2},
    {"MinusOneKeepsSign", "SUN=-1", 0, -1},
    {"SevenGivesOne", "MON=7", 1, 1},
    {"FiveGivesTwo", "TUE = 5", 2, 2},
    {"NoDigitsGiveZero", "WED=x", 3, 0},
    {"SundayBeforeSaturdayInOrder", "SAT=1 SUN=1", 0, 1},
    {"EqualsAfterKeywordOnly", "=1 FRI=0", 5, 0},
    {"HugeSaturates", "THU=999999999999999999999999999999", 4, 2147483647 % 3},
    {"HugeNegativeSaturates", "THU=-999999999999999999999999999999", 4, (-2147483647 - 1) % 3},
};

class WeekdayLineTest : public testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayLineTest, SetsKindToValueModThree) {
    const ParsedHolidayLine parsed = ParseHolidayLine(GetParam().line);
    ASSERT_EQ(parsed.outcome, Outcome::WeekdaySet);
    EXPECT_EQ(parsed.weekday, GetParam().weekday);
    EXPECT_EQ(parsed.weekdayKind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(HolidayLine, WeekdayLineTest, testing::ValuesIn(WEEKDAY_CASES), CaseName());

TEST(HolidayLine, WeekdayWithoutEqualsAfterKeywordIsSkipped) {
    EXPECT_EQ(ParseHolidayLine("x= SAT").outcome, Outcome::WeekdayWithoutEquals);
}

TEST(HolidayLine, DecimalScanSaturatesAndReportsMissingDigits) {
    std::size_t pos = 0;
    std::int32_t value = 0;
    EXPECT_TRUE(ScanDecimal("  +2147483648x", pos, value));
    EXPECT_EQ(value, 2147483647);
    EXPECT_EQ(pos, 13u);
    pos = 0;
    EXPECT_FALSE(ScanDecimal(" -x", pos, value));
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(ParseLeadingInt("-2147483648"), -2147483647 - 1);
}

} // namespace
