#include "exchange/HolidayFileUpdate.h"

#include <gtest/gtest.h>

namespace {

const HolidaySection SECTION_2027 = {
    2027, "# 2027: new", {"-01.01.2027 Новый год", "+13.11.2027 рабочий день"}};

TEST(HolidayFileUpdate, AppendsANewYearAndKeepsEveryLine) {
    const std::string existing = "SAT=1\nSUN=1\n# 2026\n-01.01.2026 old";
    const HolidayFileUpdate update = PlanHolidayFileUpdate(existing, {SECTION_2027}, false);
    EXPECT_FALSE(update.Refused());
    EXPECT_EQ(update.text, existing + "\n# 2027: new\n-01.01.2027 Новый год\n+13.11.2027 рабочий день\n");
    EXPECT_EQ(update.existing.at(2027), 0u);
}

TEST(HolidayFileUpdate, RefusesAYearWithDatedRecordsUnlessReplacing) {
    // Windows line ends, a comment naming 2027, another year and a line that only looks dated.
    const std::string existing = "SAT=1\r\n# 2027: old import\r\n-01.01.2027 old\r\n"
                                 "-01.01.2026 keep\r\n!31.12.2027 MONDAY\r\n+05.01.2027 old\r\n";
    const HolidayFileUpdate refused = PlanHolidayFileUpdate(existing, {SECTION_2027}, false);
    EXPECT_EQ(refused.refused, std::vector<int>{2027});
    EXPECT_TRUE(refused.text.empty());

    const HolidayFileUpdate replaced = PlanHolidayFileUpdate(existing, {SECTION_2027}, true);
    EXPECT_FALSE(replaced.Refused());
    EXPECT_EQ(replaced.existing.at(2027), 2u);
    EXPECT_EQ(replaced.text, "SAT=1\r\n# 2027: old import\r\n-01.01.2026 keep\r\n!31.12.2027 MONDAY\r\n"
                             "# 2027: new\n-01.01.2027 Новый год\n+13.11.2027 рабочий день\n");
}

TEST(HolidayFileUpdate, ReadsLinesAsTheProgramDoes) {
    // Old Mac line ends: each CR ends a line, so only the 2027 line goes.
    const std::string existing = "-01.01.2026 a\r-01.01.2027 b\r-02.01.2026 c\r";
    const HolidayFileUpdate update = PlanHolidayFileUpdate(existing, {SECTION_2027}, true);
    EXPECT_EQ(update.text.substr(0, 28), "-01.01.2026 a\r-02.01.2026 c\r");
}

} // namespace
