#include "data/DayClassifier.h"

#include "data/HolidayFile.h"
#include "data/HolidayMatch.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// January 2030 begins on a Tuesday; the 5th and 12th are Saturdays, the 6th a Sunday.
constexpr const char* FIXTURE = "SAT=1\nSUN=1\n"
                                "-01.01.2030 New Year\n"
                                "!04.01.2030\n"
                                "+05.01.2030 working Saturday\n"
                                "-06.01.2030 minus on a Sunday\n"
                                "!07.01.2030 short first\n"
                                "-07.01.2030 then off\n"
                                "+12.01.2030\n"
                                "!12.01.2030 short Saturday\n";

DayClassifier FixtureDays(const char* text = FIXTURE) {
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(text, list, kinds);
    return DayClassifier(list, kinds);
}

TEST(DayClassifier, KindsFollowTheMonthRules) {
    const DayClassifier days = FixtureDays();
    const std::pair<CivilDate, DayKind> cases[] = {
        {{2030, 1, 1}, DayKind::DayOff},   {{2030, 1, 2}, DayKind::Work},     {{2030, 1, 4}, DayKind::Short},
        {{2030, 1, 5}, DayKind::Transfer}, {{2030, 1, 6}, DayKind::Weekend},  {{2030, 1, 7}, DayKind::DayOff},
        {{2030, 1, 12}, DayKind::Short},   {{2030, 1, 13}, DayKind::Weekend}, {{1900, 1, 1}, DayKind::Work},
        {{3000, 12, 31}, DayKind::Work},
    };
    for (const auto& [date, kind] : cases)
        EXPECT_EQ(DayKindName(days.Classify(date)), DayKindName(kind)) << date.month << '/' << date.day;
}

TEST(DayClassifier, WeekdayKindsDecideTheRegularDaysOff) {
    const DayClassifier sixDays = FixtureDays("SAT=0\nSUN=1\n");
    EXPECT_EQ(sixDays.Classify({2030, 1, 5}), DayKind::Work);
    EXPECT_EQ(sixDays.Classify({2030, 1, 6}), DayKind::Weekend);
    const DayClassifier none;
    EXPECT_EQ(none.Classify({2030, 1, 5}), DayKind::Weekend);
}

TEST(DayClassifier, NotesKeepTheFileOrderAndSkipEmptyTexts) {
    const DayClassifier days = FixtureDays();
    const auto notes = days.Notes({2030, 1, 7});
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].kind, HOLIDAY_SHORTDAY);
    EXPECT_EQ(notes[0].text, u"short first");
    EXPECT_EQ(notes[1].text, u"then off");
    EXPECT_TRUE(days.Notes({2030, 1, 4}).empty());
    EXPECT_TRUE(days.Notes({2030, 1, 3}).empty());
}

// The classifier agrees with the month grid the window paints, day by day, for every shipped year.
TEST(DayClassifier, AgreesWithTheDocumentsMonthsOnShippedData) {
    CCalendarDoc doc(ShippedSetup(2010));
    for (int year = doc.MinYear(); year <= doc.MaxYear(); ++year) {
        doc.SetYear(year);
        for (const CCalendarMonth& month : doc.Months()) {
            for (int day = 1; day <= month.DaysInMonth(); ++day) {
                const DayKind kind = doc.Calendar().Days().Classify({year, month.Month(), day});
                const bool off = month.IsDayOff(month.ColumnOf(day), day);
                ASSERT_EQ(!IsWorkingDay(kind), off) << year << '-' << month.Month() << '-' << day;
                ASSERT_EQ(kind == DayKind::Short, !off && month.IsShortDay(day)) << year << '-' << day;
            }
        }
    }
    EXPECT_EQ(doc.Calendar().Days().Classify({2025, 11, 1}), DayKind::Short);
    EXPECT_EQ(doc.Calendar().Notes({2025, 11, 1}).size(), 2u);
}

// The one rule: a record whose date does not exist is kept but matches no day. Day arithmetic on such a
// date rolls it into the next month, onto a real day, which must keep its own kind.
TEST(HolidayMatch, OnlyDatesThatExistMatchADay) {
    const struct {
        int year, month, day;
        bool exists;
    } cases[] = {
        {2015, 2, 28, true},  {2015, 2, 29, false}, {2016, 2, 29, true},   {2000, 2, 29, true},
        {2100, 2, 29, false}, {2015, 2, 30, false}, {2015, 2, 31, false},  {2015, 4, 31, false},
        {2015, 6, 31, false}, {2015, 9, 31, false}, {2015, 11, 31, false}, {2015, 12, 31, true},
        {2015, 1, 0, false},  {2015, 0, 1, false},  {2015, 13, 1, false},  {2199, 12, 31, true},
    };
    for (const auto& c : cases) {
        const auto matched = MatchedDayNumber(c.year, c.month, c.day);
        ASSERT_EQ(matched.has_value(), c.exists) << c.day << '.' << c.month << '.' << c.year;
        if (matched) {
            EXPECT_EQ(DateOfDayNumber(*matched), (CivilDate{c.year, c.month, c.day}));
        }
    }
}

// Each impossible date below would land on the first day of the next month; the classifier, the month
// grids the window paints, the year's table and the month's own count all leave that day alone.
constexpr const char* IMPOSSIBLE_2015 = "SAT=1\nSUN=1\n"
                                        "-30.02.2015 x\n"
                                        "! 31. 2.2015 y\n"
                                        "+29.02.2015 w\n"
                                        "-31.04.2015 z\n"
                                        "!31.06.2015\n"
                                        "-31.09.2015\n"
                                        "-31.11.2015 v\n";

TEST(DayClassifier, ImpossibleDatesMatchNoDayOnAnyPath) {
    const struct {
        CivilDate date;
        DayKind kind;
    } landing[] = {
        {{2015, 3, 1}, DayKind::Weekend}, {{2015, 3, 2}, DayKind::Work}, {{2015, 3, 3}, DayKind::Work},
        {{2015, 5, 1}, DayKind::Work},    {{2015, 7, 1}, DayKind::Work}, {{2015, 10, 1}, DayKind::Work},
        {{2015, 12, 1}, DayKind::Work},
    };
    const DayClassifier days = FixtureDays(IMPOSSIBLE_2015);
    EXPECT_TRUE(days.Marks().empty());

    const TempDir dir;
    DocumentSetup setup;
    setup.holidayFile = dir.Write("holidays.txt", IMPOSSIBLE_2015);
    setup.currentYear = 2015;
    const CCalendarDoc doc(setup);
    EXPECT_EQ(doc.Holidays().size(), 7u); // kept, for the checker and the year range
    for (const auto& [date, kind] : landing) {
        SCOPED_TRACE(std::to_string(date.month) + '/' + std::to_string(date.day));
        EXPECT_EQ(DayKindName(days.Classify(date)), DayKindName(kind));
        EXPECT_EQ(DayKindName(doc.Calendar().Days().Classify(date)), DayKindName(kind));
        EXPECT_TRUE(days.Notes(date).empty());
        const CCalendarMonth& month = doc.Month(date.month - 1);
        EXPECT_EQ(month.IsDayOff(month.ColumnOf(date.day), date.day), kind == DayKind::Weekend);
        EXPECT_FALSE(month.IsShortDay(date.day));
    }
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 261);
    EXPECT_EQ(doc.Totals()[ROW_YEAR].shortDays, 0);
    EXPECT_EQ(doc.Totals()[2].workingDays, 22); // March

    // A month's lists filled by hand count only the dates the month has.
    CCalendarMonth march;
    march.SetMonth(3, 2015);
    march.SetWeekend({0, 0, 0, 0, 0, 1, 1});
    march.AddOffDay({2015, 3, 32});
    march.AddOffDay({2015, 3, 0});
    march.AddOffDay({2015, 3, 2});
    CalendarTotals totals;
    march.ComputeTotals(totals);
    EXPECT_EQ(totals.workingDays, 21);
}

} // namespace
