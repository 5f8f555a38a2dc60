#include "page/PageLegend.h"

#include "data/CalendarDoc.h"
#include "page/DayWording.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::filesystem::path MovedDaysFixture() {
    return std::filesystem::path(TARVELO_SOURCE_DIR) / "tests" / "page" / "fixtures" / "moved-days.txt";
}

// The year's holidays (the Labour Code's on a weekend too) run together over days off and across months
// under one name, moved days say where they come from, records that change nothing and other years are
// left out; the source line is the file's for that year.
TEST(PageLegend, ContentOfTheShownYear) {
    const TempDir dir;
    const struct {
        const char* name;
        std::filesystem::path file;
        int year;
        std::vector<LegendEntry> entries;
        std::u16string source;
    } cases[] = {
        {"moved days",
         MovedDaysFixture(),
         2027,
         {
             // Over the weekend but not over Christmas, which has a line of its own.
             {u"1–6 и 8 января", u"Новогодние каникулы"},
             {u"7 января", u"Рождество Христово"},
             {u"20 февраля", u"рабочий день по переносу"},
             {u"22 февраля", u"перенесённый выходной день (с 20 февраля)"},
             {u"23 февраля", u"День защитника Отечества"},
             {u"8 марта", u"Международный женский день"},
             // Holidays on a Saturday or Sunday, with where their day off went when the records say.
             {u"1 мая", u"Праздник Весны и Труда (выходной перенесён на 3 мая)"},
             {u"9 мая", u"День Победы"},
             {u"10 мая", u"перенесённый выходной день"},
             {u"12 июня", u"День России (выходной перенесён на 14 июня)"},
             {u"4 ноября", u"День народного единства"},
             {u"5 ноября", u"перенесённый выходной день (с 2 января)"},
             {u"13 ноября", u"Рабочий день по переносу"},
             {u"31 декабря", u"перенесённый выходной день (с 2 января)"},
         },
         u"Источник: Постановление о переносе выходных дней (пример)"},
        {"ranges break at a working day and cross months",
         dir.Write("ranges.txt", "-28.04.2028 праздник\n" // a Friday
                                 "-01.05.2028 праздник\n" // the Monday after: runs on over the weekend
                                 "-03.05.2028 праздник\n" // after a working Tuesday: a range of its own
                                 "-04.05.2028\n"          // no description
                                 "-05.05.2028\n"),
         2028,
         {{u"1–2 и 8 января", u"Новогодние каникулы"},
          {u"28 апреля – 1 мая и 3 мая", u"праздник"},
          {u"4–5 мая", u"нерабочий день"},
          {u"4 ноября", u"День народного единства"}},
         u""},
        {"records that change nothing and other years",
         dir.Write("unchanged.txt", "+15.06.2028 рабочий день\n"    // a "+" on a working Thursday
                                    "!16.06.2028 предпраздничный\n" // shortened days carry their mark
                                    "-12.06.2027 праздник\n"        // another year
                                    "-31.02.2028 нет такого дня\n"
                                    "-11.06.2028 праздник\n"), // a Sunday: off all the same
         2028,
         {{u"1–2 и 8 января", u"Новогодние каникулы"},
          {u"11 июня", u"праздник"},
          {u"4 ноября", u"День народного единства"}},
         u""},
        {"empty file", dir.Write("empty.txt", ""), 2028, {}, u""},
    };
    for (const auto& c : cases) {
        DocumentSetup setup;
        setup.holidayFile = c.file;
        setup.currentYear = c.year;
        const LegendContent content = MakeLegendContent(CCalendarDoc(setup));
        EXPECT_EQ(content.entries, c.entries) << c.name;
        EXPECT_EQ(content.source, c.source) << c.name;
    }
    EXPECT_EQ(LegendLine({u"1–8 января", u"Новогодние каникулы"}), u"1–8 января — Новогодние каникулы");
}

bool Lists(const LegendContent& content, std::u16string_view line) {
    return std::any_of(content.entries.begin(), content.entries.end(),
                       [&](const LegendEntry& entry) { return LegendLine(entry) == line; });
}

// The shipped year names a weekend holiday and where its day off went; a region's page lists the
// republic's holidays, named once, and its act beside the federal one.
TEST(PageLegend, ShippedYearAndARegion) {
    const LegendContent federal = MakeLegendContent(CCalendarDoc(ShippedSetup(2026)));
    EXPECT_TRUE(Lists(federal, u"8 марта — Международный женский день (выходной перенесён на 9 марта)"));
    EXPECT_TRUE(Lists(federal, u"9 мая — День Победы (выходной перенесён на 11 мая)"));
    EXPECT_FALSE(Lists(federal, u"9 марта — перенесённый выходной день (с 8 марта)"));
    EXPECT_FALSE(Lists(federal, u"20 марта — Ураза-байрам — Республика Татарстан"));

    const CCalendarDoc tatarstan(ShippedRegionSetup("RU-TA", 2026));
    const LegendContent regional = MakeLegendContent(tatarstan);
    EXPECT_TRUE(Lists(regional, u"20 марта — Ураза-байрам — Республика Татарстан"));
    EXPECT_TRUE(Lists(regional, u"30 августа — День Республики Татарстан"));
    EXPECT_TRUE(Lists(regional, u"6 ноября — День Конституции Республики Татарстан"));
    ASSERT_NE(tatarstan.RegionYearSourceOf(2026), nullptr);
    EXPECT_NE(regional.source.find(*tatarstan.RegionYearSourceOf(2026)), std::u16string::npos);
    EXPECT_NE(regional.source.find(*tatarstan.YearSourceOf(2026)), std::u16string::npos);
}

// Each day's look on the page with its legend, from the month and the calendar: the kinds the legend names,
// each once, and the awaited holiday's kind only for a year that has one.
TEST(PageLegend, EveryKindTheLegendNamesIsALookOfTheMonths) {
    DocumentSetup setup;
    setup.holidayFile = MovedDaysFixture();
    setup.currentYear = 2027;
    CCalendarDoc doc(setup);
    const auto look = [&doc](int month, int day) {
        const MonthLooks looks = MonthDayLooks(doc.Month(month - 1), &doc.Calendar());
        return looks[static_cast<std::size_t>(day - 1)];
    };
    const struct {
        int month;
        int day;
        DayLook look;
    } cases[] = {
        {2, 24, {PageDay::Work}},        {1, 9, {PageDay::Weekend}},
        {1, 7, {PageDay::Holiday}},      {1, 2, {PageDay::Holiday}}, // a public holiday on a Saturday
        {1, 4, {PageDay::Holiday}},      {2, 22, {PageDay::MovedDayOff}},
        {5, 10, {PageDay::MovedDayOff}}, {11, 13, {PageDay::Transfer}},
        {4, 30, {PageDay::Short}},       {2, 20, {PageDay::Short}}, // worked by transfer and shortened
    };
    for (const auto& c : cases)
        EXPECT_EQ(look(c.month, c.day), c.look) << c.day << '.' << c.month;
    // Without the calendar the month alone knows days off, working and shortened days.
    EXPECT_EQ(MonthDayLooks(doc.Month(0), nullptr)[6], DayLook{PageDay::Weekend});
    EXPECT_EQ(MonthDayLooks(doc.Month(10), nullptr)[12], DayLook{PageDay::Work});

    const LegendContent content = MakeLegendContent(doc);
    ASSERT_EQ(content.kinds.size(), LEGEND_KINDS.size());
    for (std::size_t i = 0; i < content.kinds.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(content.kinds[i].look == content.kinds[k].look) << i << ' ' << k;
    }
    // 2028 has no data: its holidays await the decree, hatched on the page and named by the legend.
    doc.SetYear(2028);
    EXPECT_TRUE(look(2, 23).awaited);
    const LegendContent awaited = MakeLegendContent(doc);
    ASSERT_EQ(awaited.kinds.size(), LEGEND_KINDS.size() + 1);
    EXPECT_EQ(awaited.kinds.back().name, AWAITED_KIND.name);
}

TEST(DayWording, DatesAndRanges) {
    EXPECT_EQ(DayMonthText(1, 1), u"1 января");
    EXPECT_EQ(DateRangeText({2027, 1, 1}, {2027, 1, 8}), u"1–8 января");
    EXPECT_EQ(DateRangeText({2027, 4, 30}, {2027, 5, 3}), u"30 апреля – 3 мая");
    EXPECT_EQ(DateRangeText({2027, 12, 31}, {2027, 12, 31}), u"31 декабря");
    EXPECT_EQ(MovedDayOffWords(DayOrigin{4, 1, 2026}, 2027, DateStyle::Words),
              u"перенесённый выходной день (с 4 января 2026 г.)");
    EXPECT_TRUE(SameWords(u"выходной день, перенесённый с 04.01", u"Перенесенный выходной день (с 4.01)"));
    EXPECT_FALSE(SameWords(u"рабочий день по переносу", u"рабочий день"));
}

} // namespace
