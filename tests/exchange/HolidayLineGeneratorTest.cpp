#include "exchange/HolidayLineGenerator.h"

#include "ExchangeFixtures.h"
#include "data/HolidayLine.h"
#include "exchange/ProductionXmlReader.h"

#include <gtest/gtest.h>

namespace {

HolidaySection SectionOf(const char* fixture) {
    const ImportResult read = ReadProductionXml(ReadBytes(ExchangeFixture(fixture)));
    EXPECT_FALSE(read.problem);
    HolidaySection section;
    EXPECT_FALSE(
        GenerateHolidaySection(read.calendar.years.at(0), {fixture, ProductionFormat::Xml}, section));
    return section;
}

TEST(HolidayLineGenerator, EveryDayTypeBecomesItsLines) {
    const HolidaySection section = SectionOf("calendar-2027.xml");
    EXPECT_EQ(section.header, "# 2027: импорт из calendar-2027.xml (XML), дата формирования 2026.11.20");
    // 2 January (a Saturday holiday) needs no line; 20 February, a shortened Saturday, needs two.
    const std::vector<std::string> expected = {
        "-01.01.2027 Новогодние каникулы",
        "-04.01.2027 Новогодние каникулы",
        "-07.01.2027 Рождество Христово",
        "+20.02.2027 рабочий день по переносу",
        "!20.02.2027 предпраздничный день, на час короче",
        "-22.02.2027 перенесённый выходной день (с 02.01)",
        "-23.02.2027 День защитника Отечества",
        "-08.03.2027 Международный женский день – 8 марта",
        "!30.04.2027 предпраздничный день, на час короче",
        "-03.05.2027 Праздник №1: Весна ＋ Труд",
        "-04.11.2027 День народного единства",
        "+13.11.2027 рабочий день по переносу",
        "-31.12.2027 перенесённый выходной день (с 03.01)",
    };
    EXPECT_EQ(section.lines, expected);
}

TEST(HolidayLineGenerator, EnglishTitlesGetEnglishWordsAndLoseTheKeywordTrap) {
    const HolidaySection section = SectionOf("calendar-2027-en.xml");
    EXPECT_EQ(section.header, "# 2027: imported from calendar-2027-en.xml (XML), formed 2026.11.21");
    ASSERT_EQ(section.lines.size(), 6u);
    EXPECT_EQ(section.lines[1], "-07.01.2027 Christmas – Sunday service");
    EXPECT_EQ(section.lines[4], "-22.02.2027 transferred day off (from 02.01)");
}

TEST(HolidayLineGenerator, CleanedDescriptionsCannotChangeHowALineIsRead) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"end - of year!", "end – of year"},
        {"# 1 + 2", "№ 1 ＋ 2"},
        {"MONDAY and FRIDAY, THURSDAYS", "Monday and Friday, Thursdays"},
        {"xSATx SUNny MONk", "xsatx Sunny Monk"},
        {"Mon Tue wed SA T", "Mon Tue wed SA T"}, // no keyword: left as it is
        {"tab\there\r\nnew\0line"sv, "tab here new line"},
        {"  many   spaces  ", "many spaces"},
        {"День #Победы", "День №Победы"},
    };
    for (const auto& c : cases) {
        const std::string cleaned = CleanDescription(c.in);
        EXPECT_EQ(cleaned, c.out) << c.in;
        for (const char* sign : {"-", "+", "!"}) {
            const std::string line = sign + std::string("01.05.2027 ") + cleaned;
            const ParsedHolidayLine read = ParseHolidayLine(line);
            EXPECT_EQ(read.outcome, HolidayLineOutcome::Dated) << line;
            EXPECT_EQ(read.keywordPos, 0u) << line;
            EXPECT_EQ(read.description, cleaned) << line;
        }
    }
}

TEST(HolidayLineGenerator, LongTitlesAreCutOnACharacterBoundary) {
    std::string title;
    for (int i = 0; i < 150; ++i)
        title += "я";
    const std::string cleaned = CleanDescription(title);
    EXPECT_LE(cleaned.size(), MAX_DESCRIPTION);
    EXPECT_EQ(cleaned.size() % 2, 0u);
}

TEST(HolidayLineGenerator, RefusesAYearTheHolidayFileCannotHold) {
    ProductionYear year;
    year.year = 1950;
    year.days.push_back({{5, 1}, ProductionDayType::DayOff, 0, std::nullopt, false, 7});
    HolidaySection section;
    const auto problem = GenerateHolidaySection(year, {"old.xml", ProductionFormat::Xml}, section);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find("1962..2199"), std::string::npos);

    year.days.clear(); // nothing to write: a header alone is fine
    EXPECT_FALSE(GenerateHolidaySection(year, {"old.xml", ProductionFormat::Xml}, section));
}

} // namespace
