#include "exchange/ProductionXmlWriter.h"

#include "ExchangeFixtures.h"
#include "exchange/DaysXml.h"
#include "exchange/ProductionXmlReader.h"

#include <gtest/gtest.h>

namespace {

// Everything the format carries; where the source stated it is not part of it.
void ExpectSameYear(const ProductionYear& read, const ProductionYear& written) {
    EXPECT_EQ(read.year, written.year);
    EXPECT_EQ(read.language, written.language);
    EXPECT_EQ(read.country, written.country);
    EXPECT_EQ(read.formed, written.formed);
    EXPECT_EQ(read.week, written.week);
    ASSERT_EQ(read.holidays.size(), written.holidays.size());
    for (std::size_t i = 0; i < read.holidays.size(); ++i) {
        EXPECT_EQ(read.holidays[i].id, written.holidays[i].id);
        EXPECT_EQ(read.holidays[i].title, written.holidays[i].title);
    }
    ASSERT_EQ(read.days.size(), written.days.size());
    for (std::size_t i = 0; i < read.days.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.days[i].date, written.days[i].date);
        EXPECT_EQ(read.days[i].type, written.days[i].type);
        EXPECT_EQ(read.days[i].holiday, written.days[i].holiday);
        EXPECT_EQ(read.days[i].movedFrom, written.days[i].movedFrom);
    }
}

ProductionYear ReadOneYear(const std::string& bytes) {
    ImportResult result = ReadProductionXml(bytes);
    EXPECT_FALSE(result.problem) << result.problem->message;
    EXPECT_EQ(result.calendar.years.size(), 1u);
    return result.calendar.years.empty() ? ProductionYear{} : result.calendar.years[0];
}

// A year read from a file of the format, written and read again, is the same year: day types, titles with
// the characters XML must escape, moved days, the language and the date.
TEST(ProductionXmlWriter, WhatIsWrittenReadsBackTheSame) {
    const ProductionYear original = ReadOneYear(ReadBytes(ExchangeFixture("calendar-2027.xml")));
    ProductionYear awkward = original;
    awkward.language = "en";
    awkward.holidays.push_back({7, "<Tag> & \"quotes\" 'too'"});
    awkward.days.insert(awkward.days.end() - 1,
                        {{12, 30}, ProductionDayType::DayOff, 7, MonthDay{1, 3}, true, 0});
    ProductionYear sixDay = original;
    sixDay.week = WeekType::Six;
    for (const ProductionYear& year : {original, awkward, sixDay}) {
        const std::string bytes = WriteProductionXml(year);
        ASSERT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        ExpectSameYear(ReadOneYear(bytes), year);
    }
}

DayRow Row(int month, int day, DayKind kind, std::vector<std::string> descriptions = {}) {
    DayRow row;
    row.year = 2016;
    row.month = month;
    row.day = day;
    row.kind = kind;
    row.shortDay = kind == DayKind::Short;
    row.working = kind == DayKind::Work || kind == DayKind::Short || kind == DayKind::Transfer;
    row.descriptions = std::move(descriptions);
    return row;
}

// The days become the format's types; one description shared by several days is one holiday; ordinary days,
// unnamed weekends and the days of other years are left out.
TEST(DaysXml, ChangedDaysBecomeTheFormatsTypes) {
    const DayRows rows = {
        Row(1, 1, DayKind::DayOff, {"Новогодние каникулы"}),
        Row(1, 4, DayKind::DayOff, {"Новогодние каникулы"}),
        Row(1, 5, DayKind::Work),
        Row(1, 9, DayKind::Weekend),
        Row(1, 10, DayKind::Weekend, {"Праздник", "в воскресенье"}),
        Row(2, 20, DayKind::Short, {"Суббота, на час короче"}),
        Row(3, 7, DayKind::Short),
        Row(5, 3, DayKind::DayOff),
        Row(7, 2, DayKind::Transfer),
    };
    DayRows withOtherYear = rows;
    withOtherYear.push_back(Row(1, 1, DayKind::DayOff, {"другой год"}));
    withOtherYear.back().year = 2017;

    const ProductionYear year = ProductionYearOfDays(withOtherYear, {2016, "2016.01.01", ""});
    EXPECT_EQ(year.year, 2016);
    EXPECT_EQ(year.formed, "2016.01.01");
    ASSERT_EQ(year.holidays.size(), 3u);
    EXPECT_EQ(year.holidays[1].title, "Праздник; в воскресенье");
    using T = ProductionDayType;
    const std::vector<std::tuple<MonthDay, T, int>> expected = {
        {{1, 1}, T::DayOff, 1},         {{1, 4}, T::DayOff, 1},    {{1, 10}, T::DayOff, 2},
        {{2, 20}, T::Shortened, 3},     {{3, 7}, T::Shortened, 0}, {{5, 3}, T::DayOff, 0},
        {{7, 2}, T::WorkingWeekend, 0},
    };
    ASSERT_EQ(year.days.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [date, type, holiday] = expected[i];
        EXPECT_EQ(year.days[i].date, date);
        EXPECT_EQ(year.days[i].type, type);
        EXPECT_EQ(year.days[i].holiday, holiday);
    }
    ExpectSameYear(ReadOneYear(DaysXml(rows, {2016, "2016.01.01", ""})), year);
}

// A title may hold any character; one that XML forbids would make the whole file unreadable, so it is
// written as a space, and the import reads back every other character as it was.
TEST(ProductionXmlWriter, CharactersXmlForbidsBecomeSpaces) {
    const std::pair<const char*, const char*> titles[] = {
        {"ctl\x01\x1b[31mred\x7f", "ctl  [31mred "},
        {"tab\tline\ncr\r<&>\"'", "tab\tline\ncr\r<&>\"'"},
        {"nel\xc2\x85 \xef\xbf\xbe\xef\xbf\xbf end", "nel     end"},
        {"bad\xff utf", "bad\xef\xbf\xbd utf"},
    };
    ProductionYear year;
    year.year = 2026;
    int id = 0;
    for (const auto& [title, read] : titles) {
        ++id;
        year.holidays.push_back({id, title});
        year.days.push_back({{1, id}, ProductionDayType::DayOff, id, std::nullopt, false, 0});
    }
    const ProductionYear back = ReadOneYear(WriteProductionXml(year));
    ASSERT_EQ(back.holidays.size(), std::size(titles));
    for (std::size_t i = 0; i < std::size(titles); ++i)
        EXPECT_EQ(back.holidays[i].title, titles[i].second) << i;
}

} // namespace
