#include "data/DayClassifier.h"

#include "data/HolidayFile.h"
#include "support/ShippedCalendar.h"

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
    EXPECT_FALSE(none.HasRecordsFor(2030));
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
    EXPECT_TRUE(days.HasRecordsFor(2030));
    EXPECT_FALSE(days.HasRecordsFor(2029));
    EXPECT_FALSE(days.HasRecordsFor(2031));
}

// The classifier agrees with the month grid the window paints, day by day, for every shipped year.
TEST(DayClassifier, AgreesWithTheDocumentsMonthsOnShippedData) {
    CCalendarDoc doc(ShippedSetup(2010));
    for (int year = doc.m_minYear; year <= doc.m_maxYear; ++year) {
        doc.SetYear(year);
        for (const CCalendarMonth& month : doc.m_months) {
            for (int day = 1; day <= month.m_daysInMonth; ++day) {
                const DayKind kind = doc.Days().Classify({year, month.m_month, day});
                const bool off = month.IsDayOff(month.ColumnOf(day), day);
                ASSERT_EQ(!IsWorkingDay(kind), off) << year << '-' << month.m_month << '-' << day;
                ASSERT_EQ(kind == DayKind::Short, !off && month.IsShortDay(day)) << year << '-' << day;
            }
        }
    }
    EXPECT_EQ(doc.Days().Classify({2025, 11, 1}), DayKind::Short);
    EXPECT_EQ(doc.Days().Notes({2025, 11, 1}).size(), 2u);
}

} // namespace
