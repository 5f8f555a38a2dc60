#include "data/WorkCalendar.h"

#include "data/CalendarDoc.h"
#include "data/DateText.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

DocumentSetup BasisSetup(const char* region, WeekType week, int year) {
    DocumentSetup setup = region == nullptr ? ShippedSetup(year) : ShippedRegionSetup(region, year);
    setup.basis.week = week;
    return setup;
}

DateRange Dates(const char* from, const char* to) {
    return {*ParseDate(from).date, *ParseDate(to).date};
}

// The days, holidays and hours of a period on each basis the shipped data gives, with and without
// exceptions: every path of the program counts through this one answer.
TEST(WorkCalendar, CountsOfEachBasis) {
    const struct {
        const char* name;
        const char* region;
        WeekType week;
        DateRange period;
        std::vector<DateRange> exceptions;
        int calendarDays, workingDays, daysOff, shortDays, publicHolidays;
        std::int64_t hours40Tenths;
    } cases[] = {
        {"federal year",
         nullptr,
         WeekType::Five,
         Dates("01.01.2026", "31.12.2026"),
         {},
         365,
         247,
         118,
         4,
         14,
         19720},
        {"federal, a leave taken out twice over",
         nullptr,
         WeekType::Five,
         Dates("01.02.2026", "28.02.2026"),
         {Dates("02.02.2026", "15.02.2026"), Dates("05.02.2026", "06.02.2026")},
         14,
         9,
         5,
         0,
         1,
         720},
        {"Tatarstan, Курбан-байрам in a vacation",
         "RU-TA",
         WeekType::Five,
         Dates("18.05.2026", "02.06.2026"),
         {},
         16,
         11,
         5,
         1,
         1,
         870},
        {"federal, the same vacation",
         nullptr,
         WeekType::Five,
         Dates("18.05.2026", "02.06.2026"),
         {},
         16,
         12,
         4,
         0,
         0,
         960},
        {"Tatarstan, a holiday taken out by an exception",
         "RU-TA",
         WeekType::Five,
         Dates("18.05.2026", "02.06.2026"),
         {Dates("27.05.2026", "27.05.2026")},
         15,
         11,
         4,
         1,
         0,
         870},
        {"Bashkortostan year",
         "RU-BA",
         WeekType::Five,
         Dates("01.01.2026", "31.12.2026"),
         {},
         365,
         244,
         121,
         6,
         17,
         19460},
        {"six-day year: the five-day norm",
         nullptr,
         WeekType::Six,
         Dates("01.01.2026", "31.12.2026"),
         {},
         365,
         299,
         66,
         5,
         14,
         19720},
        {"six-day Tatarstan year",
         "RU-TA",
         WeekType::Six,
         Dates("01.01.2026", "31.12.2026"),
         {},
         365,
         296,
         69,
         9,
         18,
         19450},
        {"a year without data: the holidays still named",
         nullptr,
         WeekType::Five,
         Dates("01.01.2031", "31.01.2031"),
         {},
         31,
         23,
         8,
         0,
         8,
         1840},
    };
    for (const auto& c : cases) {
        const CCalendarDoc doc(BasisSetup(c.region, c.week, c.period.from.year));
        const PeriodCount count = doc.Calendar().Count(c.period, c.exceptions);
        EXPECT_EQ(count.days.calendarDays, c.calendarDays) << c.name;
        EXPECT_EQ(count.days.workingDays, c.workingDays) << c.name;
        EXPECT_EQ(count.days.daysOff, c.daysOff) << c.name;
        EXPECT_EQ(count.days.shortDays, c.shortDays) << c.name;
        EXPECT_EQ(count.publicHolidays, c.publicHolidays) << c.name;
        EXPECT_EQ(NormTenths(count, 40), c.hours40Tenths) << c.name;
        EXPECT_EQ(count.basis, HoursBasis::LegalNorm) << c.name;
    }
}

// The six-day week by the published calendars: working days month by month, the days off beyond Sundays
// and public holidays, and the shortened days; the norm of hours stays the five-day week's.
TEST(WorkCalendar, SixDayWeekMatchesThePublishedCalendars) {
    const struct {
        int year;
        std::array<int, 12> working;
        std::vector<const char*> movedOff;
        std::vector<const char*> shortened;
    } years[] = {
        {2024,
         {20, 24, 25, 26, 25, 24, 27, 27, 25, 27, 25, 25},
         {"31.12.2024"},
         {"22.02.2024", "07.03.2024", "30.04.2024", "08.05.2024", "11.06.2024"}},
        {2026,
         {20, 23, 25, 26, 24, 25, 27, 26, 26, 27, 24, 26},
         {"09.03.2026", "31.12.2026"},
         {"07.03.2026", "30.04.2026", "08.05.2026", "11.06.2026", "03.11.2026"}},
        {2027,
         {19, 23, 26, 26, 24, 25, 27, 26, 26, 26, 25, 26},
         {"10.05.2027", "31.12.2027"},
         {"22.02.2027", "30.04.2027", "08.05.2027", "11.06.2027", "03.11.2027"}},
    };
    for (const auto& y : years) {
        const CCalendarDoc six(BasisSetup(nullptr, WeekType::Six, y.year));
        const CCalendarDoc five(BasisSetup(nullptr, WeekType::Five, y.year));
        const WorkCalendar& calendar = six.Calendar();
        for (int month = 1; month <= 12; ++month) {
            const DateRange range{{y.year, month, 1}, {y.year, month, DaysInMonth(y.year, month)}};
            const PeriodCount count = calendar.Count(range);
            EXPECT_EQ(count.days.workingDays, y.working[static_cast<std::size_t>(month - 1)])
                << y.year << '-' << month;
            EXPECT_EQ(NormTenths(count, 40), NormTenths(five.Calendar().Count(range), 40))
                << y.year << '-' << month;
        }
        std::vector<std::string> movedOff, shortened;
        for (CivilDate d{y.year, 1, 1}; d.year == y.year; d = AddDays(d, 1)) {
            const DayKind kind = calendar.Kind(d);
            if (kind == DayKind::DayOff && !calendar.IsPublicHoliday(d))
                movedOff.push_back(DottedDateText(d));
            if (kind == DayKind::Short)
                shortened.push_back(DottedDateText(d));
        }
        EXPECT_EQ(movedOff, std::vector<std::string>(y.movedOff.begin(), y.movedOff.end())) << y.year;
        EXPECT_EQ(shortened, std::vector<std::string>(y.shortened.begin(), y.shortened.end())) << y.year;
        EXPECT_EQ(six.Totals()[ROW_YEAR].hours40, five.Totals()[ROW_YEAR].hours40) << y.year;
    }
}

// A Saturday holiday is a day off of the six-day week though no line names it; a transfer from a
// Saturday does not apply, and its day says so.
TEST(WorkCalendar, SixDayWeekDaysAndTheirWords) {
    const CCalendarDoc doc(BasisSetup(nullptr, WeekType::Six, 2026));
    const WorkCalendar& calendar = doc.Calendar();
    EXPECT_EQ(calendar.Kind({2026, 1, 3}), DayKind::DayOff); // a Saturday of the New Year holidays
    EXPECT_EQ(calendar.Kind({2026, 1, 10}), DayKind::Work);  // an ordinary Saturday
    EXPECT_EQ(calendar.Kind({2026, 1, 11}), DayKind::Weekend);
    EXPECT_EQ(calendar.Kind({2026, 1, 9}), DayKind::Work);  // moved from Saturday 03.01
    EXPECT_EQ(calendar.Kind({2026, 5, 11}), DayKind::Work); // moved from Saturday 09.05
    const std::vector<DayNote> notes = calendar.Notes({2026, 1, 9});
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_NE(notes[0].text.find(u"перенос по пятидневной неделе не применяется"), std::u16string::npos);
    EXPECT_EQ(calendar.Hours(), HoursBasis::LegalNorm);
    EXPECT_TRUE(calendar.HoursWarning().empty());
}

// An imported moved day naming no origin keeps the five-day meaning and says so.
TEST(WorkCalendar, SixDayWeekMovedDayWithoutOrigin) {
    const TempDir dir;
    DocumentSetup setup;
    setup.holidayFile =
        dir.Write("h.txt", "-01.01.2030 Новогодние каникулы\n-11.01.2030 перенесённый выходной день\n");
    setup.currentYear = 2030;
    setup.basis.week = WeekType::Six;
    const CCalendarDoc doc(setup);
    EXPECT_EQ(doc.Calendar().Kind({2030, 1, 11}), DayKind::DayOff);
    const std::vector<DayNote> notes = doc.Calendar().Notes({2030, 1, 11});
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_NE(notes[0].text.find(u"не указан"), std::u16string::npos);
}

// A region's lines never stand in for the federal year: the year is still without data.
TEST(WorkCalendar, RegionalLinesDoNotMakeAFederalYear) {
    const TempDir dir;
    DocumentSetup setup;
    setup.holidayFile = dir.Write("h.txt", "-01.01.2026 Новогодние каникулы\n");
    setup.basis.region = "RU-XX";
    setup.regionFile = dir.Write("RU-XX.txt", "-30.08.2027 День Республики\n");
    setup.currentYear = 2027;
    const CCalendarDoc doc(setup);
    EXPECT_FALSE(doc.HasRecordsFor(2027));
    EXPECT_TRUE(doc.RegionHasRecordsFor(2027));
    EXPECT_TRUE(doc.Calendar().AwaitsDecree({2027, 1, 1}));
    EXPECT_TRUE(doc.Calendar().IsPublicHoliday({2027, 8, 30}));
}

// The year's public holidays: those on a weekend too, with the day their day off moved to.
TEST(WorkCalendar, PublicHolidaysOfAYear) {
    const CCalendarDoc doc(BasisSetup("RU-TA", WeekType::Five, 2026));
    const std::vector<PublicHoliday> holidays = doc.Calendar().PublicHolidaysOf(2026);
    const auto find = [&holidays](CivilDate date) {
        return std::find_if(holidays.begin(), holidays.end(),
                            [&](const PublicHoliday& h) { return h.date == date; });
    };
    const auto march8 = find({2026, 3, 8});
    ASSERT_NE(march8, holidays.end());
    EXPECT_EQ(march8->name, u"Международный женский день");
    EXPECT_TRUE(march8->onWeekend);
    EXPECT_EQ(march8->movedTo, (CivilDate{2026, 3, 9}));
    const auto may9 = find({2026, 5, 9});
    ASSERT_NE(may9, holidays.end());
    EXPECT_EQ(may9->movedTo, (CivilDate{2026, 5, 11}));
    const auto kurban = find({2026, 5, 27});
    ASSERT_NE(kurban, holidays.end());
    EXPECT_TRUE(kurban->regional);
    EXPECT_EQ(holidays.size(), 18U); // 14 of the Labour Code, 4 of the republic
}

} // namespace
