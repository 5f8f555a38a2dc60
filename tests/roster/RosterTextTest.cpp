#include "roster/AccountingPeriod.h"
#include "roster/RosterBalance.h"
#include "roster/RosterFile.h"
#include "roster/RosterPattern.h"

#include <gtest/gtest.h>

namespace {

// Shifts as typed: times over midnight and 24 hours, breaks in hours or H:MM, centred or placed.
TEST(RosterText, ShiftsAsTyped) {
    const struct {
        const char* text;
        Shift expected;
    } good[] = {
        {"Д=08:00-20:00", {"Д", 480, 720, 0, std::nullopt}},
        {"Н=20:00-08:00", {"Н", 1200, 720, 0, std::nullopt}},
        {"С=08:00-08:00", {"С", 480, 1440, 0, std::nullopt}},
        {"Д=08:00-20:00/1", {"Д", 480, 720, 60, std::nullopt}},
        {"Д=8:30-17:00/0:30@13:00", {"Д", 510, 510, 30, 780}},
        {"N1=00:00-24:00", {"N1", 0, 1440, 0, std::nullopt}},
        {"С=08:00-08:00/2@02:00", {"С", 480, 1440, 120, 120}},
    };
    for (const auto& c : good) {
        const ParsedShift parsed = ParseShift(c.text);
        ASSERT_TRUE(parsed.shift) << c.text << ": " << parsed.error;
        EXPECT_EQ(*parsed.shift, c.expected) << c.text;
    }
    const char* bad[] = {
        "Д",                     // no times
        "=08:00-20:00",          // no code
        "Д Д=08:00-20:00",       // a space in the code
        "ДДДДД=08:00-20:00",     // five characters
        "Д=8-20",                // no minutes
        "Д=24:00-08:00",         // 24:00 ends a shift only
        "Д=08:60-20:00",         // minute 60
        "Д=08:00",               // no end
        "Д=08:00-20:00/",        // a break without its length
        "Д=08:00-20:00/12",      // the break is the whole shift
        "Д=08:00-20:00/x",       // not a length
        "Д=08:00-20:00/1@19:30", // past the shift's end
        "Д=08:00-20:00/1@7:00",  // before its start
        "Д=08:00-20:00/1@",      // no start after @
        "\xD0=08:00-20:00",      // no UTF-8
    };
    for (const char* text : bad) {
        const ParsedShift parsed = ParseShift(text);
        EXPECT_FALSE(parsed.shift) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << text;
    }
}

TEST(RosterText, PatternsAndPresets) {
    const struct {
        const char* text;
        std::vector<std::string> codes;
    } good[] = {
        {"Д Н О В", {"Д", "Н", "О", "В"}},
        {"ДНОВ", {"Д", "Н", "О", "В"}},
        {"Д,Д, В  В", {"Д", "Д", "В", "В"}},
        {"2/2", {"Д", "Д", "В", "В"}},
        {"3/3", {"Д", "Д", "Д", "В", "В", "В"}},
        {"4/4", {"Д", "Д", "Д", "Д", "В", "В", "В", "В"}},
        {"1/3", {"С", "В", "В", "В"}},
        {"Д8 В", {"Д8", "В"}},
        {"Д", {"Д"}},
    };
    for (const auto& c : good) {
        const ParsedPattern parsed = ParsePattern(c.text);
        EXPECT_EQ(parsed.codes, c.codes) << c.text << ": " << parsed.error;
    }
    for (const char* text : {"", "  ", "Д=1 В", "ДДДДД В", "5/2x", "Д/Н"}) {
        const ParsedPattern parsed = ParsePattern(text);
        EXPECT_TRUE(parsed.codes.empty()) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
    EXPECT_FALSE(ParsePattern(std::string(MAX_PATTERN_CODES + 1, 'A')).error.empty());
}

TEST(RosterText, RosterFile) {
    const ParsedRosterFile parsed = ParseRosterFile("# Пост 1\n"
                                                    "name: Пост 1\n"
                                                    "pattern: Д Н О В\n"
                                                    "start: 01.01.2026  # the first day shift\n"
                                                    "shift: Д=09:00-21:00/1\n"
                                                    "\n"
                                                    "day: 03.01.2026 Д\n"
                                                    "day: 2026-01-05 В\n");
    ASSERT_TRUE(parsed.contents) << parsed.error;
    const Roster& roster = parsed.contents->roster;
    EXPECT_EQ(roster.name, "Пост 1");
    EXPECT_EQ(roster.start, (CivilDate{2026, 1, 1}));
    EXPECT_TRUE(parsed.contents->hasStart);
    ASSERT_NE(roster.ShiftOf("Д"), nullptr);
    EXPECT_EQ(roster.ShiftOf("Д")->startMinute, 540);
    EXPECT_EQ(roster.ShiftOf("Н")->startMinute, 1200); // the default kept
    const auto codeOn = [&](int day) {
        const std::string* code = roster.CodeOn(DayNumberOf({2026, 1, day}));
        return code == nullptr ? std::string("-") : *code;
    };
    EXPECT_EQ(codeOn(1) + codeOn(2) + codeOn(3) + codeOn(4) + codeOn(5) + codeOn(6), "ДНДВВН");
    EXPECT_EQ(roster.CodeOn(DayNumberOf({2025, 12, 31})), nullptr);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"start: 01.01.2026\n", "no pattern"},
        {"pattern: Д\npattern: В\n", "line 2: "},
        {"pattern: Д\n\nshift: Д=25:00-08:00\n", "line 3: shift"},
        {"pattern: Д\nday: 31.02.2026 В\n", "line 2: day"},
        {"pattern: Д\nday: 01.02.2026\n", "line 2: day 01.02.2026"},
        {"pattern: Д\nweek: 5\n", "line 2: unknown setting"},
        {"pattern Д\n", "line 1: "},
        {"pattern: ДДДДД В\n", "line 1: pattern"},
    };
    for (const auto& c : bad) {
        const ParsedRosterFile refused = ParseRosterFile(c.text);
        EXPECT_FALSE(refused.contents) << c.text;
        EXPECT_NE(refused.error.find(c.error), std::string::npos) << c.text << " gave " << refused.error;
        EXPECT_EQ(refused.error.find('\n'), std::string::npos) << c.text;
    }
}

// What the window saves reads back as the same roster: every shift as typed, changed days, the name; a name
// the file could not hold is refused.
TEST(RosterText, RosterFileTextReadsBack) {
    Roster roster;
    roster.name = "Пост «1»";
    roster.cycle = {"Д", "Н", "О", "В"};
    roster.start = {2026, 1, 1};
    for (const char* text :
         {"Д=08:00-20:00/1", "Н=20:00-08:00/0:30@01:00", "С=08:00-08:00", "N1=00:00-24:00"})
        roster.SetShift(*ParseShift(text).shift);
    roster.changedDays[DayNumberOf({2026, 2, 14})] = "В";
    roster.changedDays[DayNumberOf({2026, 2, 15})] = "С";
    const std::string text = RosterFileText(roster);
    const ParsedRosterFile parsed = ParseRosterFile(text);
    ASSERT_TRUE(parsed.contents) << parsed.error << "\n" << text;
    EXPECT_TRUE(parsed.contents->hasStart);
    const Roster& read = parsed.contents->roster;
    EXPECT_EQ(read.name, roster.name);
    EXPECT_EQ(read.cycle, roster.cycle);
    EXPECT_EQ(read.start, roster.start);
    EXPECT_EQ(read.changedDays, roster.changedDays);
    for (const Shift& shift : roster.shifts) {
        ASSERT_NE(read.ShiftOf(shift.code), nullptr) << shift.code;
        EXPECT_EQ(*read.ShiftOf(shift.code), shift) << ShiftText(shift);
    }
    EXPECT_EQ(ShiftText(*roster.ShiftOf("Н")), "Н=20:00-08:00/0:30@01:00");

    for (const char* name : {"Пост #1", "две\nстроки", " Пост"})
        EXPECT_NE(RosterNameProblem(name), nullptr) << name;
    EXPECT_EQ(RosterNameProblem("Пост № 1"), nullptr);
}

TEST(RosterText, AccountingPeriodsCutToThePeriod) {
    const DateRange period{{2025, 11, 15}, {2026, 4, 10}};
    const std::vector<LabelledRange> quarters = {
        {"2025-Q4", {{2025, 11, 15}, {2025, 12, 31}}},
        {"2026-Q1", {{2026, 1, 1}, {2026, 3, 31}}},
        {"2026-Q2", {{2026, 4, 1}, {2026, 4, 10}}},
    };
    EXPECT_EQ(AccountingPeriodsOf(period, Accounting::Quarter), quarters);
    const auto months = MonthsOf(period);
    ASSERT_EQ(months.size(), 6u);
    EXPECT_EQ(months.front().label, "2025-11");
    EXPECT_EQ(months.back().label, "2026-04");
    const auto halves = AccountingPeriodsOf({{2026, 1, 1}, {2026, 12, 31}}, Accounting::Half);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[1].label, "2026-H2");
    EXPECT_EQ(halves[1].range.from, (CivilDate{2026, 7, 1}));
    EXPECT_EQ(AccountingPeriodsOf({{2026, 1, 1}, {2026, 12, 31}}, Accounting::Year).front().label, "2026");
}

TEST(RosterText, Hours) {
    const struct {
        std::int64_t minutes;
        const char* text;
    } cases[] = {{0, "0"},     {32640, "544"}, {630, "10.5"}, {465, "7.75"},
                 {20, "0.33"}, {-720, "-12"},  {-30, "-0.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(HoursText(c.minutes), c.text) << c.minutes;
}

} // namespace
