#include "exchange/ProductionXmlReader.h"

#include "ExchangeFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductionXmlReader, ReadsEveryDayTypeTitlesAndMovedDays) {
    const ImportResult result = ReadProductionXml(ReadBytes(ExchangeFixture("calendar-2027.xml")));
    ASSERT_FALSE(result.problem) << result.problem->message;
    ASSERT_EQ(result.calendar.years.size(), 1u);
    const ProductionYear& year = result.calendar.years[0];
    EXPECT_EQ(year.year, 2027);
    EXPECT_EQ(year.language, "ru");
    EXPECT_EQ(year.formed, "2026.11.20");
    ASSERT_EQ(year.holidays.size(), 6u);
    ASSERT_EQ(year.days.size(), 13u);

    const ProductionDay& christmas = year.days[3];
    EXPECT_EQ(christmas.date, (MonthDay{1, 7}));
    EXPECT_EQ(christmas.type, ProductionDayType::DayOff);
    ASSERT_NE(HolidayTitle(year, christmas.holiday), nullptr);
    EXPECT_EQ(*HolidayTitle(year, christmas.holiday), "Рождество Христово");
    EXPECT_EQ(christmas.sourceLine, 15u);

    EXPECT_EQ(year.days[4].type, ProductionDayType::Shortened); // 20 February, a Saturday
    EXPECT_EQ(year.days[5].movedFrom, (MonthDay{1, 2}));
    EXPECT_EQ(year.days[11].type, ProductionDayType::WorkingWeekend);
}

TEST(ProductionXmlReader, EnglishVariantKeepsItsLanguage) {
    const ImportResult result = ReadProductionXml(ReadBytes(ExchangeFixture("calendar-2027-en.xml")));
    ASSERT_FALSE(result.problem);
    EXPECT_EQ(result.calendar.years[0].language, "en");
    EXPECT_EQ(*HolidayTitle(result.calendar.years[0], 2), "Christmas - SUNDAY service");
}

TEST(ProductionXmlReader, EmptyYearHasNoDays) {
    const ImportResult result = ReadProductionXml("<calendar year=\"2029\"><holidays/><days/></calendar>");
    ASSERT_FALSE(result.problem);
    EXPECT_TRUE(result.calendar.years[0].days.empty());
    EXPECT_EQ(result.calendar.years[0].formed, "");
}

TEST(ProductionXmlReader, RefusesMalformedInputWithLineAndReason) {
    const struct {
        const char* name;
        const char* xml;
        std::uint64_t line;
        const char* says;
    } cases[] = {
        {"broken XML", "<calendar year=\"2027\">\n<days>\n<day d=\"01.01\" t=\"1\">\n</calendar>", 4, "XML"},
        {"wrong root", "<?xml version=\"1.0\"?>\n<calender year=\"2027\"/>", 2, "<calender>"},
        {"no year", "<calendar/>", 1, "year"},
        {"year outside", "<calendar year=\"3001\"/>", 1, "3001"},
        {"year not a number", "<calendar year=\"20x7\"/>", 1, "20x7"},
        {"unknown t", "<calendar year=\"2027\"><days>\n<day d=\"01.01\" t=\"4\"/></days></calendar>", 2,
         "t=\"4\""},
        {"impossible date", "<calendar year=\"2027\"><days>\n\n<day d=\"02.29\" t=\"1\"/></days></calendar>",
         3, "02.29"},
        {"day twice",
         "<calendar year=\"2027\"><days>\n<day d=\"05.03\" t=\"1\"/>\n<day d=\"05.03\" "
         "t=\"2\"/></days></calendar>",
         3, "line 2"},
        {"unknown holiday",
         "<calendar year=\"2027\"><days>\n<day d=\"05.03\" t=\"1\" h=\"9\"/></days></calendar>", 2,
         "h=\"9\""},
        {"bad moved-from",
         "<calendar year=\"2027\"><days>\n<day d=\"05.03\" t=\"1\" f=\"13.01\"/></days></calendar>", 2,
         "13.01"},
        {"entity declared",
         "<!DOCTYPE calendar [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<calendar year=\"&x;\"/>", 0, ""},
        {"not XML at all", "<", 1, "XML"},
    };
    for (const auto& c : cases) {
        const ImportResult result = ReadProductionXml(c.xml);
        ASSERT_TRUE(result.problem) << c.name;
        if (c.line != 0) {
            EXPECT_EQ(result.problem->line, c.line) << c.name << ": " << result.problem->message;
        }
        EXPECT_NE(result.problem->message.find(c.says), std::string::npos)
            << c.name << ": " << result.problem->message;
        EXPECT_TRUE(result.calendar.years.empty()) << c.name;
    }
}

} // namespace
