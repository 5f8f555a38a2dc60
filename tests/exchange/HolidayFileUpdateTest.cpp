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

// Replacing a year drops the source line an import wrote for it, in either language; the line naming the
// legal act and other years' lines stay, and the new section's line comes below the act's.
TEST(HolidayFileUpdate, ReplacingAYearReplacesTheImportsSourceLineOnly) {
    const std::string act = "# 2027: Постановление Правительства РФ от 17.09.2026 № 1187\n";
    const std::string other = "# 2026: imported from a.xml (XML), formed 2025.09.30\n-01.01.2026 keep\n";
    const struct {
        const char* name;
        std::string oldSource;
    } cases[] = {
        {"Russian", "# 2027: импорт из old.xml (XML), дата формирования 2026.09.20\n"},
        {"English", "#2027 : imported from old.csv (CSV), formed not stated\n"},
    };
    const HolidaySection imported = {
        2027, "# 2027: импорт из new.xml (XML), дата формирования 2026.10.01", {"-01.01.2027 Новый год"}};
    for (const auto& c : cases) {
        const std::string existing = act + c.oldSource + "-01.01.2027 old\n" + other;
        const HolidayFileUpdate update = PlanHolidayFileUpdate(existing, {imported}, true);
        EXPECT_EQ(update.text, act + other + imported.header + "\n-01.01.2027 Новый год\n") << c.name;
    }
}

TEST(HolidayFileUpdate, ReadsLinesAsTheProgramDoes) {
    // Old Mac line ends: each CR ends a line, so only the 2027 line goes.
    const std::string existing = "-01.01.2026 a\r-01.01.2027 b\r-02.01.2026 c\r";
    const HolidayFileUpdate update = PlanHolidayFileUpdate(existing, {SECTION_2027}, true);
    EXPECT_EQ(update.text.substr(0, 28), "-01.01.2026 a\r-02.01.2026 c\r");
}

// A line longer than the reader's limit is several records to it: replacing one year keeps the others,
// wherever they stand in the line.
TEST(HolidayFileUpdate, ReplacingKeepsOtherYearsOfAnOverLongLine) {
    const std::string filler(1024 - 13, ' ');
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> kept;
    } cases[] = {
        {"after byte 1024", "-01.01.2027 a" + filler + "x-02.01.2026 b\n", {"-02.01.2026 b"}},
        {"before byte 1024", "-02.01.2026 b" + filler + "x-01.01.2027 a\n", {"-02.01.2026 b" + filler}},
        {"among three",
         "-01.01.2027" + std::string(1013, 'x') + "?-03.01.2026" + std::string(1013, 'y') +
             "?-05.01.2027 z\r\n",
         {"-03.01.2026" + std::string(1013, 'y')}},
    };
    for (const auto& c : cases) {
        const HolidayFileUpdate update = PlanHolidayFileUpdate("SAT=1\n" + c.line, {SECTION_2027}, true);
        std::string expected = "SAT=1\n";
        for (const std::string& kept : c.kept)
            expected += kept + "\n";
        EXPECT_EQ(update.text.substr(0, expected.size()), expected) << c.name;
        EXPECT_EQ(CountDatedLines(update.text), (std::map<int, std::size_t>{{2026, 1}, {2027, 2}})) << c.name;
    }
}

} // namespace
