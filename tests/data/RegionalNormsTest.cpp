#include "data/CalendarDoc.h"
#include "data/CalendarRules.h"
#include "data/CivilDate.h"
#include "data/DayKind.h"
#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

DocumentSetup YearSetup(const char* region, int year) {
    return region == nullptr ? ShippedSetup(year) : ShippedRegionSetup(region, year);
}

// The year's norms of the five-day week with the shipped federal file plus each region's file, against the
// production calendars the republics' labour ministries published for their employers (Tatarstan: working
// days every year, hours at 40 hours a week for 2022 and 2026; Bashkortostan: working days and shortened days
// for 2024, working days for 2026). Hours of the other years are those days less one hour per shortened day.
TEST(RegionalNorms, ShippedRegionsMatchThePublishedTotals) {
    const struct {
        const char* region;
        int year;
        int working;
        int off;
        double hours40;
    } years[] = {
        {"RU-TA", 2022, 246, 119, 1963}, {"RU-TA", 2023, 244, 121, 1946}, {"RU-TA", 2024, 245, 121, 1952},
        {"RU-TA", 2025, 245, 120, 1953}, {"RU-TA", 2026, 244, 121, 1945}, {"RU-BA", 2022, 244, 121, 1947},
        {"RU-BA", 2023, 244, 121, 1946}, {"RU-BA", 2024, 245, 121, 1953}, {"RU-BA", 2025, 244, 121, 1946},
        {"RU-BA", 2026, 244, 121, 1946},
    };
    for (const auto& y : years) {
        const CCalendarDoc doc(YearSetup(y.region, y.year));
        ASSERT_TRUE(doc.Region());
        EXPECT_EQ(doc.Region()->status.state, HolidayFileState::Read);
        const CalendarTotals& t = doc.Totals()[ROW_YEAR];
        EXPECT_EQ(t.workingDays, y.working) << y.region << ' ' << y.year;
        EXPECT_EQ(t.daysOff, y.off) << y.region << ' ' << y.year;
        EXPECT_DOUBLE_EQ(t.hours40, y.hours40) << y.region << ' ' << y.year;
        EXPECT_TRUE(doc.RegionHasRecordsFor(y.year)) << y.region << ' ' << y.year;
    }
}

// Tatarstan's 2022 calendar also states the other weeks' hours; and its months where the region differs.
TEST(RegionalNorms, Tatarstan2022WeeksAndMonths) {
    const CCalendarDoc doc(YearSetup("RU-TA", 2022));
    EXPECT_NEAR(doc.Totals()[ROW_YEAR].hours36, 1766.2, 1e-9);
    EXPECT_NEAR(doc.Totals()[ROW_YEAR].hours24, 1175.8, 1e-9);
    const CCalendarDoc federal(YearSetup(nullptr, 2022));
    // July loses nothing to Курбан-байрам on a Saturday but its eve is shorter; August loses 30 August.
    const CalendarTotals& july = doc.Totals()[static_cast<std::size_t>(MonthTotalsRow(6))];
    const CalendarTotals& federalJuly = federal.Totals()[static_cast<std::size_t>(MonthTotalsRow(6))];
    EXPECT_EQ(july.workingDays, federalJuly.workingDays);
    EXPECT_DOUBLE_EQ(july.hours40, federalJuly.hours40 - 1);
    const CalendarTotals& august = doc.Totals()[static_cast<std::size_t>(MonthTotalsRow(7))];
    const CalendarTotals& federalAugust = federal.Totals()[static_cast<std::size_t>(MonthTotalsRow(7))];
    EXPECT_EQ(august.workingDays, federalAugust.workingDays - 1);
    EXPECT_DOUBLE_EQ(august.hours40, federalAugust.hours40 - 9);
}

// Without a region the federal norms stand, whatever region files lie about.
TEST(RegionalNorms, FederalNormsWithoutARegion) {
    const struct {
        int year;
        int working;
        double hours40;
    } years[] = {
        {2022, 247, 1973}, {2023, 247, 1973}, {2024, 248, 1979}, {2025, 247, 1972}, {2026, 247, 1972}};
    for (const auto& y : years) {
        const CCalendarDoc doc(YearSetup(nullptr, y.year));
        EXPECT_FALSE(doc.Region());
        EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, y.working) << y.year;
        EXPECT_DOUBLE_EQ(doc.Totals()[ROW_YEAR].hours40, y.hours40) << y.year;
    }
}

// 2027 before the republics' yearly acts: only the days their laws fix to a date are off, with no shortened
// eve (30 August and 11 October fall on a Monday; 6 November, a Saturday, follows a federal day off and
// gives no day of its own).
TEST(RegionalNorms, The2027DaysTheLawsFix) {
    const struct {
        const char* region;
        CivilDate off;
        CivilDate saturday; // a holiday on a Saturday: named, still only the weekend's day off
    } cases[] = {
        {"RU-TA", {2027, 8, 30}, {2027, 11, 6}},
        {"RU-BA", {2027, 10, 11}, {0, 0, 0}},
    };
    const CCalendarDoc federal(YearSetup(nullptr, 2027));
    for (const auto& c : cases) {
        const CCalendarDoc doc(YearSetup(c.region, 2027));
        EXPECT_TRUE(doc.RegionHasRecordsFor(2027)) << c.region;
        EXPECT_FALSE(doc.RegionHasRecordsFor(2021)) << c.region;
        const CalendarTotals& t = doc.Totals()[ROW_YEAR];
        EXPECT_EQ(t.workingDays, 246) << c.region;
        EXPECT_EQ(t.daysOff, 119) << c.region;
        EXPECT_EQ(t.shortDays, federal.Totals()[ROW_YEAR].shortDays) << c.region;
        EXPECT_DOUBLE_EQ(t.hours40, 1964) << c.region;
        EXPECT_EQ(DayKindName(doc.Calendar().Days().Classify(c.off)), DayKindName(DayKind::DayOff))
            << c.region;
        if (c.saturday.year != 0) {
            EXPECT_EQ(doc.Calendar().Days().Classify(c.saturday),
                      federal.Calendar().Days().Classify(c.saturday))
                << c.region;
        }
    }
}

} // namespace
