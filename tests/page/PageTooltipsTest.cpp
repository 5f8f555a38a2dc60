#include "page/PageTooltips.h"

#include "data/CalendarDoc.h"
#include "page/PageHitTest.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A 1200 x 780 view: blocks 254 x 210, May's at (36, 300); cells 36.29 x 30 under a header row.
const IntRect VIEW{0, 0, 1200, 780};

TEST(PageHitTest, DaysOfTheShownMonthOnly) {
    const CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    const auto may1 = HitTestPage(doc, VIEW, 36 + 4.5F * 254 / 7, 300 + 45);
    ASSERT_TRUE(may1);
    EXPECT_EQ(may1->monthIndex, 4);
    EXPECT_EQ(may1->day, 1);
    const auto may31 = HitTestPage(doc, VIEW, 36 + 6.5F * 254 / 7, 300 + 165);
    ASSERT_TRUE(may31);
    EXPECT_EQ(may31->day, 31);
    EXPECT_FALSE(HitTestPage(doc, VIEW, 36 + 0.5F * 254 / 7, 300 + 45)); // 27 April, the month before
    EXPECT_FALSE(HitTestPage(doc, VIEW, 36 + 0.5F * 254 / 7, 300 + 15)); // the weekday header
    EXPECT_FALSE(HitTestPage(doc, VIEW, 20, 300 + 45));                  // the margin
}

TEST(PageHitTest, TableRowsInTableModeOnly) {
    CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    doc.SetDisplayMode(DISPLAY_HOURS);
    // rowH = 35.45, yS = 17.73: row i spans yS + (i + 2) rowH.
    const auto first = HitTestPage(doc, VIEW, 100, 17.73F + 2.5F * 35.45F);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tableRow, 0);
    const auto year = HitTestPage(doc, VIEW, 1000, 17.73F + 20.5F * 35.45F);
    ASSERT_TRUE(year);
    EXPECT_EQ(year->tableRow, 18);
    EXPECT_FALSE(HitTestPage(doc, VIEW, 100, 30));   // the headings
    doc.SetDisplayMode(static_cast<DisplayMode>(2)); // no such mode
    EXPECT_FALSE(HitTestPage(doc, VIEW, 100, 17.73F + 2.5F * 35.45F));
}

// Each day's tooltip names the date and the day's kind, then the file's descriptions that add to the kind
// line (the view's accessible names are these texts too).
TEST(PageTooltips, DaysNameTheirKindAndDescriptions) {
    const TempDir dir;
    const std::filesystem::path shipped = ShippedHolidayFile();
    const std::filesystem::path moved =
        std::filesystem::path(TARVELO_SOURCE_DIR) / "tests" / "page" / "fixtures" / "moved-days.txt";
    // 30 February matches no day: 2 March neither takes its kind nor its description.
    const std::filesystem::path impossible =
        dir.Write("holidays.txt", "SAT=1\nSUN=1\n-30.02.2015 x\n-03.03.2015 y\n");
    const struct {
        const std::filesystem::path& file;
        int year;
        int monthIndex;
        int day;
        std::u16string_view text;
    } cases[] = {
        {shipped, 2015, 4, 1, u"пятница, 1 мая 2015 г.\nпраздничный/нерабочий день\nПраздник Весны и Труда"},
        {shipped, 2015, 4, 3, u"воскресенье, 3 мая 2015 г.\nвыходной день"},
        {shipped, 2015, 4, 5, u"вторник, 5 мая 2015 г.\nрабочий день"},
        {shipped, 2015, 3, 30,
         u"четверг, 30 апреля 2015 г.\nсокращённый предпраздничный день\n"
         u"предпраздничный день, на час короче"},
        // A Saturday worked in place of a day off, an hour shorter: both kinds named, and of the two records
        // only the one that adds to them.
        {shipped, 2016, 1, 20,
         u"суббота, 20 февраля 2016 г.\nрабочий день по переносу, сокращённый на 1 ч\n"
         u"предпраздничный день, на час короче"},
        // Each way the file describes a moved day: the kind line names it and where it comes from, and no
        // line says again what another one says.
        {moved, 2027, 1, 20,
         u"суббота, 20 февраля 2027 г.\nрабочий день по переносу, сокращённый на 1 ч\n"
         u"предпраздничный день, на час короче"},
        {moved, 2027, 1, 22, u"понедельник, 22 февраля 2027 г.\nперенесённый выходной день (с 20.02)"},
        {moved, 2027, 1, 23,
         u"вторник, 23 февраля 2027 г.\nпраздничный/нерабочий день\nДень защитника Отечества"},
        {moved, 2027, 4, 3, u"понедельник, 3 мая 2027 г.\nперенесённый выходной день (с 01.05)"},
        {moved, 2027, 4, 10, u"понедельник, 10 мая 2027 г.\nперенесённый выходной день"},
        // More than the kind line says: kept.
        {moved, 2027, 5, 14,
         u"понедельник, 14 июня 2027 г.\nперенесённый выходной день (с 12.06)\n"
         u"перенесённый выходной день (с 12.06), по постановлению"},
        {moved, 2027, 10, 5, u"пятница, 5 ноября 2027 г.\nперенесённый выходной день (с 02.01.2027)"},
        {moved, 2027, 10, 13, u"суббота, 13 ноября 2027 г.\nрабочий день по переносу"},
        {moved, 2027, 11, 31, u"пятница, 31 декабря 2027 г.\nперенесённый выходной день (с 02.01)"},
        {moved, 2027, 3, 30,
         u"пятница, 30 апреля 2027 г.\nсокращённый предпраздничный день\nпредпраздничный день"},
        {moved, 2027, 0, 2, u"суббота, 2 января 2027 г.\nвыходной день"},
        {moved, 2027, 0, 11, u"понедельник, 11 января 2027 г.\nрабочий день"},
        {impossible, 2015, 2, 2, u"понедельник, 2 марта 2015 г.\nрабочий день"},
        {impossible, 2015, 2, 3, u"вторник, 3 марта 2015 г.\nпраздничный/нерабочий день\ny"},
    };
    for (const auto& c : cases) {
        DocumentSetup setup;
        setup.holidayFile = c.file;
        setup.currentYear = c.year;
        EXPECT_EQ(DayTooltip(CCalendarDoc(setup), c.monthIndex, c.day), c.text)
            << c.file.filename() << ' ' << c.monthIndex + 1 << '/' << c.day << '/' << c.year;
    }
}

TEST(PageTooltips, RowShowsHowItsHoursWereMade) {
    const CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    EXPECT_EQ(RowTooltip(doc, 4), u"Апрель: 30 календарных дней, 22 рабочих дня, выходных и праздничных 8, "
                                  u"сокращённых предпраздничных 1\n"
                                  u"40 ч в неделю: 22 рабочих дня × 8 ч − 1 ч = 175 ч\n"
                                  u"36 ч в неделю: 22 рабочих дня × 7.2 ч − 1 ч = 157.4 ч\n"
                                  u"24 ч в неделю: 22 рабочих дня × 4.8 ч − 1 ч = 104.6 ч");
    EXPECT_EQ(RowTooltip(doc, 0).substr(0, 76),
              u"Январь: 31 календарный день, 15 рабочих дней, выходных и праздничных 16\n40 ч");
    EXPECT_EQ(RowTooltip(doc, ROW_YEAR).substr(0, 9), u"2015 год:");
}

TEST(PageTooltips, RussianPluralOfWorkingDays) {
    const std::pair<int, std::u16string_view> cases[] = {
        {1, u"1 рабочий день"},     {2, u"2 рабочих дня"},      {4, u"4 рабочих дня"},
        {5, u"5 рабочих дней"},     {11, u"11 рабочих дней"},   {12, u"12 рабочих дней"},
        {21, u"21 рабочий день"},   {22, u"22 рабочих дня"},    {0, u"0 рабочих дней"},
        {111, u"111 рабочих дней"}, {247, u"247 рабочих дней"}, {101, u"101 рабочий день"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(WorkingDaysText(count), text) << count;
}

} // namespace
