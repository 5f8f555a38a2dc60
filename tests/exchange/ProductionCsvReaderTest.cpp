#include "exchange/ProductionCsvReader.h"

#include "ExchangeFixtures.h"
#include "data/CalendarRules.h"

#include <gtest/gtest.h>

namespace {

const ProductionDay* DayOf(const ProductionYear& year, MonthDay date) {
    for (const ProductionDay& day : year.days) {
        if (day.date == date)
            return &day;
    }
    return nullptr;
}

TEST(ProductionCsvReader, ReadsSeveralYearsAndEveryMark) {
    const ImportResult result = ReadProductionCsv(ReadBytes(ExchangeFixture("calendar-2027-2029.csv")));
    ASSERT_FALSE(result.problem) << result.problem->line << ": " << result.problem->message;
    ASSERT_EQ(result.calendar.years.size(), 3u);
    const ProductionYear& y2027 = result.calendar.years[0];
    EXPECT_EQ(y2027.year, 2027);
    EXPECT_EQ(y2027.sourceLine, 2u);

    const struct {
        MonthDay date;
        ProductionDayType type;
        bool transferred;
        const char* title; // nullptr: none
    } expected[] = {
        {{1, 1}, ProductionDayType::DayOff, false, "Новогодние каникулы"},
        {{1, 7}, ProductionDayType::DayOff, false, "Рождество Христово"},
        {{2, 22}, ProductionDayType::DayOff, true, nullptr},
        {{4, 30}, ProductionDayType::Shortened, false, nullptr},
        {{11, 6}, ProductionDayType::Shortened, false, nullptr},       // a shortened Saturday
        {{11, 13}, ProductionDayType::WorkingWeekend, false, nullptr}, // a Saturday not listed
        {{12, 31}, ProductionDayType::DayOff, true, nullptr},
    };
    for (const auto& e : expected) {
        const ProductionDay* day = DayOf(y2027, e.date);
        ASSERT_NE(day, nullptr) << e.date.day << "." << e.date.month;
        EXPECT_EQ(day->type, e.type) << e.date.day << "." << e.date.month;
        EXPECT_EQ(day->transferred, e.transferred) << e.date.day << "." << e.date.month;
        const std::string* title = HolidayTitle(y2027, day->holiday);
        EXPECT_EQ(title ? *title : "", e.title ? e.title : "") << e.date.day << "." << e.date.month;
    }
    EXPECT_EQ(DayOf(y2027, {11, 15}), nullptr); // a plain Monday

    // 2029 lists its weekends and nothing else.
    for (const ProductionDay& day : result.calendar.years[2].days)
        EXPECT_EQ(day.type, ProductionDayType::DayOff);
}

std::string Row(const std::string& year, const std::string& january, const std::string& totals) {
    std::string row = "\"" + year + "\",\"" + january + "\"";
    for (int month = 2; month <= 12; ++month)
        row += ",\"\"";
    return row + totals + "\n";
}

TEST(ProductionCsvReader, RefusesMalformedRowsWithLineAndReason) {
    const std::string header = "\"Год/Месяц\"" + std::string(17, ',') + "\n";
    // 2029 with its weekends only: the totals that go with it.
    const std::string weekends = "6,7,13,14,20,21,27,28";
    const struct {
        const char* name;
        std::string csv;
        std::uint64_t line;
        const char* says;
    } cases[] = {
        {"too few cells", header + "\"2027\",\"1,2\"\n", 2, "2 cells"},
        {"year outside", header + Row("1899", "", ",,,,,"), 2, "1899"},
        {"unknown mark", header + Row("2027", "1,2x", ",,,,,"), 2, "2x"},
        {"impossible date", header + "\n" + Row("2027", "32", ",,,,,"), 3, "32.01"},
        {"day twice", header + Row("2027", "1,1*", ",,,,,"), 2, "twice"},
        {"years out of order", header + Row("2028", "1", ",,,,,") + Row("2027", "1", ",,,,,"), 3, "2027"},
        {"wrong header", "\"Year\",\"Jan\"\n", 1, "Год/Месяц"},
        {"no year", header, 0, ""},
        {"not UTF-8", header + Row("2027", "\xC0", ",,,,,"), 2, "not UTF-8"},
        {"too many cells", header + "\"2027\"" + std::string(100000, ','), 2, "more than 64 cells"},
        {"no days", header + Row("2029", "", ",,,,,"), 2, "no days found"},
        {"nan total", header + Row("2029", weekends, ",\"nan\",,,,"), 2, "total \"nan\" is not a number"},
        {"infinite total", header + Row("2029", weekends, ",,,\"inf\",,"), 2, "\"inf\""},
        {"exponent", header + Row("2029", weekends, ",,,\"2e3\",,"), 2, "\"2e3\""},
        {"two separators", header + Row("2029", weekends, ",,,\"1.2.3\",,"), 2, "\"1.2.3\""},
        {"semicolons", "\"Год/Месяц\";\"Январь\"\n", 1, "separated by \";\""},
        {"semicolons unquoted", "\n\nГод/Месяц;Январь;\"x\"\n", 3, "separated by \";\""},
        {"tabs", "Год/Месяц\tЯнварь\n", 1, "separated by \"tab\""},
        {"forged line", header + Row("2027", "1,2\ntarvelo: forged", ",,,,,"), 2, "\"2\\ntarvelo: forged\""},
        {"escape sequence", header + Row("2027", "\x1b[2J", ",,,,,"), 2, "\"\\x1B[2J\""},
    };
    for (const auto& c : cases) {
        const ImportResult result = ReadProductionCsv(c.csv);
        ASSERT_TRUE(result.problem) << c.name;
        EXPECT_EQ(result.problem->line, c.line) << c.name << ": " << result.problem->message;
        EXPECT_NE(result.problem->message.find(c.says), std::string::npos)
            << c.name << ": " << result.problem->message;
        EXPECT_EQ(result.problem->message.find_first_of("\n\x1b"), std::string::npos) << c.name;
    }
}

// A row whose totals disagree with its day lists is read whole and marked, with its line and both figures:
// the import decides whether to take it.
TEST(ProductionCsvReader, MarksARowWhoseTotalsDisagree) {
    const ImportResult result = ReadProductionCsv(ReadBytes(ExchangeFixture("calendar-2027-2030.csv")));
    ASSERT_FALSE(result.problem) << result.problem->message;
    ASSERT_EQ(result.calendar.years.size(), 4u);
    ASSERT_EQ(result.inconsistent.size(), 1u);
    const ImportProblem& problem = result.inconsistent.at(2028);
    EXPECT_EQ(problem.line, 3u);
    EXPECT_EQ(problem.message, "the row states 1792.8 hours at 36 hours a week, its day lists give 1788.8");
}

// A row of `year` listing its Saturdays and Sundays only.
std::string WeekendRow(int year, const std::string& totals) {
    std::string row = "\"" + std::to_string(year) + "\"";
    for (int month = 1; month <= 12; ++month) {
        std::string days;
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const int weekday = WeekdayOf(year, month, day);
            if (weekday == SATURDAY || weekday == SUNDAY)
                days += (days.empty() ? "" : ",") + std::to_string(day);
        }
        row += ",\"" + days + "\"";
    }
    return row + totals + "\n";
}

TEST(ProductionCsvReader, TotalsMayUseADecimalCommaOrBeLeftBlank) {
    const std::string header = "\"Год/Месяц\"" + std::string(17, ',') + "\n";
    for (const char* totals :
         {",\"261\",\"104\",\"2088\",\"1879,2\",\"1252.8\"", ",\"261\",,,,\" 1252.8 \""}) {
        const ImportResult result = ReadProductionCsv(header + WeekendRow(2029, totals));
        EXPECT_FALSE(result.problem) << totals << ": " << result.problem->message;
    }
}

TEST(ProductionCsvReader, DetectedByItsFirstHeaderCell) {
    EXPECT_TRUE(LooksLikeProductionCsv("\xEF\xBB\xBF\"Год/Месяц\",\"Январь\""));
    EXPECT_TRUE(LooksLikeProductionCsv("\r\nГод/Месяц,Январь"));
    EXPECT_FALSE(LooksLikeProductionCsv("\"Year\",\"Month\""));
}

} // namespace
