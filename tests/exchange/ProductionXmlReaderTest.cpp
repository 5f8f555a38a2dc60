#include "exchange/ProductionXmlReader.h"

#include "ExchangeFixtures.h"

#include <gtest/gtest.h>
#include <libxml/xmlerror.h>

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

// The week a calendar was counted for: unnamed is the five-day week of the open data sets.
TEST(ProductionXmlReader, ReadsTheWeek) {
    const struct {
        const char* attribute;
        WeekType week;
    } cases[] = {{"", WeekType::Five}, {" week=\"5\"", WeekType::Five}, {" week=\"6\"", WeekType::Six}};
    for (const auto& c : cases) {
        const ImportResult result = ReadProductionXml(std::string("<calendar year=\"2026\"") + c.attribute +
                                                      "><days><day d=\"01.01\" t=\"1\"/></days></calendar>");
        ASSERT_FALSE(result.problem) << c.attribute << ": " << result.problem->message;
        EXPECT_EQ(result.calendar.years.at(0).week, c.week) << c.attribute;
    }
}

TEST(ProductionXmlReader, EnglishVariantKeepsItsLanguage) {
    const ImportResult result = ReadProductionXml(ReadBytes(ExchangeFixture("calendar-2027-en.xml")));
    ASSERT_FALSE(result.problem);
    EXPECT_EQ(result.calendar.years[0].language, "en");
    EXPECT_EQ(*HolidayTitle(result.calendar.years[0], 2), "Christmas - SUNDAY service");
}

// A calendar whose days the reader does not find is no calendar: the import would write only a header.
TEST(ProductionXmlReader, RefusesACalendarWithoutDays) {
    const char* const cases[] = {
        "<calendar year=\"2027\"/>",
        "<calendar year=\"2029\"><holidays/><days/></calendar>",
        "<calendar year=\"2027\"><c:days xmlns:c=\"urn:x\"><c:day d=\"01.01\" t=\"1\"/></c:days></calendar>",
        "<calendar year=\"2027\"><day d=\"01.01\" t=\"1\"/></calendar>",
        "<calendar year=\"2027\"><holidays><days><day d=\"01.01\" t=\"1\"/></days></holidays></calendar>",
    };
    for (const char* xml : cases) {
        const ImportResult result = ReadProductionXml(xml);
        ASSERT_TRUE(result.problem) << xml;
        EXPECT_EQ(result.problem->line, 1u) << xml;
        EXPECT_NE(result.problem->message.find("no days found"), std::string::npos)
            << result.problem->message;
    }
}

// Text of the file enters a message escaped, on one line; the parser's own words become the program's
// reasons where one fits, on the line where the problem starts.
TEST(ProductionXmlReader, ReasonsAreOneLineAndNameTheRealProblem) {
    std::string nested = "<calendar year=\"2027\">\n";
    for (int i = 0; i < 300; ++i)
        nested += "<a>";
    const struct {
        const char* name;
        std::string xml;
        std::uint64_t line;
        const char* says;
    } cases[] = {
        {"forged line in an attribute",
         "<calendar year=\"2027\"><days>\n<day d=\"&#10;tarvelo: forged\" t=\"1\"/></days></calendar>", 2,
         "d=\"\\ntarvelo: forged\""},
        {"terminal control",
         "<calendar year=\"2027\"><days>\n<day d=\"01.01\" t=\"\xc2\x9b"
         "2J\"/></days></calendar>",
         2, "t=\"\\u009B2J\""},
        {"doctype on line 2", "<?xml version=\"1.0\"?>\n<!DOCTYPE calendar>\n<calendar year=\"2027\"/>\n\n\n",
         2, "document type"},
        {"doctype after comments",
         "<!-- a\nb -->\n<?pi x?>\n<!DOCTYPE c [\n<!ENTITY a \"&a;\">\n]>\n<calendar year=\"&a;\"/>", 4,
         "document type"},
        {"nested too deep", nested, 2, "nested too deep"},
        {"not UTF-8", "<calendar year=\"2027\">\n<holidays><holiday id=\"1\" title=\"\xcd\xee\xe2\"/>", 2,
         "not UTF-8"},
        {"undeclared entity", "<calendar year=\"2027\">\n<x a=\"&nope;\"/></calendar>", 2, "names no entity"},
        {"unclosed", "<calendar year=\"2027\">\n<days>\n</calendar>", 3, "not closed"},
        {"past the lines a node keeps",
         "<calendar year=\"2027\"><days>" + std::string(70000, '\n') +
             "<day d=\"02.30\" t=\"1\"/></days></calendar>",
         70001, "02.30"},
    };
    for (const auto& c : cases) {
        const ImportResult result = ReadProductionXml(c.xml);
        ASSERT_TRUE(result.problem) << c.name;
        EXPECT_EQ(result.problem->line, c.line) << c.name << ": " << result.problem->message;
        EXPECT_NE(result.problem->message.find(c.says), std::string::npos)
            << c.name << ": " << result.problem->message;
        EXPECT_EQ(result.problem->message.find_first_of("\n\r\x1b"), std::string::npos) << c.name;
    }
}

TEST(ProductionXmlReader, LibraryMessagesBecomeTheProgramsReasons) {
    const struct {
        int code;
        const char* message;
        const char* says;
    } cases[] = {
        {XML_ERR_ENTITY_LOOP, "Detected an entity reference loop\n", "refers to itself"},
        {XML_ERR_INTERNAL_ERROR, "Excessive depth in document: 256 use XML_PARSE_HUGE option\n", "too deep"},
        {XML_ERR_INVALID_CHAR, "Input is not proper UTF-8, indicate encoding !\nBytes: 0xCD 0xEE\n",
         "not UTF-8"},
        {XML_ERR_GT_REQUIRED, "Couldn't find end of Start Tag a\nline 2\x1b",
         "XML: Couldn't find end of Start Tag a"},
    };
    for (const auto& c : cases) {
        const std::string reason = XmlParserReason(c.code, c.message);
        EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
        EXPECT_EQ(reason.find_first_of("\n\x1b"), std::string::npos) << reason;
    }
}

// Many holidays are read in time proportional to their number: each id is looked up in a set.
TEST(ProductionXmlReader, ManyHolidaysAreReadAndCheckedOnce) {
    const std::string again = "<holiday id=\"17\" title=\"again\"/>";
    std::string holidays;
    for (int id = 1; id <= 50000; ++id)
        holidays += "<holiday id=\"" + std::to_string(id) + "\" title=\"t\"/>";
    const auto calendar = [&holidays](const std::string& more) {
        return "<calendar year=\"2027\"><holidays>" + holidays + more +
               "</holidays><days><day d=\"01.01\" t=\"1\" h=\"50000\"/></days></calendar>";
    };
    const ImportResult twice = ReadProductionXml(calendar(again));
    ASSERT_TRUE(twice.problem);
    EXPECT_NE(twice.problem->message.find("id 17 is listed twice"), std::string::npos);
    EXPECT_FALSE(ReadProductionXml(calendar("")).problem);
}

TEST(ProductionXmlReader, RefusesMalformedInputWithLineAndReason) {
    const struct {
        const char* name;
        const char* xml;
        std::uint64_t line;
        const char* says;
    } cases[] = {
        {"broken XML", "<calendar year=\"2027\">\n<days>\n<day d=\"01.01\" t=\"1\">\n</calendar>", 4,
         "not closed"},
        {"wrong root", "<?xml version=\"1.0\"?>\n<calender year=\"2027\"/>", 2, "<calender>"},
        {"no year", "<calendar/>", 1, "year"},
        {"unknown week", "<calendar year=\"2027\" week=\"7\"/>", 1, "week=\"7\""},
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
        {"not XML at all", "<", 1, "root element"},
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
