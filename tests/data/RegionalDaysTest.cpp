#include "data/CalendarDoc.h"
#include "data/DayClassifier.h"
#include "data/HolidayDataWarning.h"
#include "data/HolidayFile.h"
#include "support/IsolatedLookup.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

HolidayList Records(const char* text) {
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(text, list, kinds);
    return list;
}

// January 2030 begins on a Tuesday; the 5th is a Saturday.
constexpr const char* FEDERAL = "SAT=1\nSUN=1\n"
                                "-01.01.2030 New Year\n"
                                "+05.01.2030 working Saturday\n"
                                "!08.01.2030 short\n"
                                "-09.01.2030 federal day off\n"
                                "!10.01.2030 federal short\n";
constexpr const char* REGIONAL = "# Region\n"
                                 "-01.01.2030 regional too\n"
                                 "-05.01.2030 regional holiday on the working Saturday\n"
                                 "-08.01.2030 regional day off on a short day\n"
                                 "+09.01.2030 the region works\n"
                                 "!11.01.2030 regional eve\n"
                                 "-14.01.2030\n"
                                 "-31.04.2030 never a day\n";

TEST(RegionalDays, TheRegionDecidesTheDatesBothFilesMark) {
    const DayClassifier federal(Records(FEDERAL), DEFAULT_WEEKDAY_KINDS);
    const DayClassifier days(Records(FEDERAL), DEFAULT_WEEKDAY_KINDS, Records(REGIONAL), u"Region");
    const struct {
        int day;
        DayKind federal;
        DayKind regional;
    } cases[] = {
        {1, DayKind::DayOff, DayKind::DayOff},    {5, DayKind::Transfer, DayKind::Weekend},
        {8, DayKind::Short, DayKind::DayOff},     {9, DayKind::DayOff, DayKind::Work},
        {10, DayKind::Short, DayKind::Short},     {11, DayKind::Work, DayKind::Short},
        {14, DayKind::Work, DayKind::DayOff},     {15, DayKind::Work, DayKind::Work},
        {12, DayKind::Weekend, DayKind::Weekend},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayKindName(federal.Classify({2030, 1, c.day})), DayKindName(c.federal)) << c.day;
        EXPECT_EQ(DayKindName(days.Classify({2030, 1, c.day})), DayKindName(c.regional)) << c.day;
    }
    // The record of 31 April is kept but rolls into no day of May.
    EXPECT_EQ(DayKindName(days.Classify({2030, 5, 1})), DayKindName(DayKind::Work));
}

TEST(RegionalDays, RegionalNotesFollowTheFederalOnesWithTheRegionsName) {
    const DayClassifier days(Records(FEDERAL), DEFAULT_WEEKDAY_KINDS, Records(REGIONAL),
                             u"Республика Татарстан");
    const auto notes = days.Notes({2030, 1, 1});
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].text, u"New Year");
    EXPECT_FALSE(notes[0].regional);
    EXPECT_EQ(notes[1].text, u"regional too — Республика Татарстан");
    EXPECT_TRUE(notes[1].regional);
    EXPECT_TRUE(days.Notes({2030, 1, 14}).empty()); // a line without a description adds no note
}

// A look-up that sees only the temporary directory, its "prefix" standing for the installed program.
DocumentSetup LookupSetup(const TempDir& dir, const char* region, int year) {
    DocumentSetup setup = ShippedSetup(year);
    setup.lookup = IsolatedLookup(dir);
    setup.basis.region = region;
    return setup;
}

TEST(RegionalDays, TheMonthsPaintWhatTheRuleDecides) {
    const TempDir dir;
    dir.Write("prefix/share/Tarvelo/regions/RU-TA.txt", "# Республика Татарстан\n-20.03.2026 Ураза-байрам\n");
    CCalendarDoc doc(LookupSetup(dir, "RU-TA", 2026));
    const CCalendarMonth& march = doc.Months()[2];
    EXPECT_TRUE(march.IsDayOff(march.ColumnOf(20), 20));
    EXPECT_EQ(doc.Calendar().Notes({2026, 3, 20})[0].text, u"Ураза-байрам — Республика Татарстан");
    doc.SetRegion(std::nullopt);
    EXPECT_FALSE(doc.Region());
    EXPECT_FALSE(doc.Months()[2].IsDayOff(march.ColumnOf(20), 20));
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 247);
    doc.SetRegion("RU-TA");
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 246);
    EXPECT_EQ(doc.Year(), 2026);
}

TEST(RegionalDays, TheUsersOwnRegionFileComesFirst) {
    const TempDir dir;
    dir.Write("prefix/share/Tarvelo/regions/RU-TA.txt", "# Shipped\n-20.03.2026 shipped\n");
    dir.Write("config/Tarvelo/regions/RU-TA.txt", "# Mine\n-19.03.2026 mine\n");
    const CCalendarDoc doc(LookupSetup(dir, "RU-TA", 2026));
    ASSERT_TRUE(doc.Region());
    EXPECT_EQ(doc.Region()->names.name, "Mine");
    EXPECT_EQ(DayKindName(doc.Calendar().Days().Classify({2026, 3, 19})), DayKindName(DayKind::DayOff));
    EXPECT_EQ(DayKindName(doc.Calendar().Days().Classify({2026, 3, 20})), DayKindName(DayKind::Work));
}

TEST(RegionalDays, StatusOfTheRegionFile) {
    const TempDir dir;
    dir.Write("data/Tarvelo/regions/RU-BA.txt", "-11.10.2027 x\n");
    std::filesystem::create_directories(dir.Path() / "data/Tarvelo/regions/RU-KO.txt");
    const struct {
        const char* code;
        HolidayFileState state;
        const char* name;
    } cases[] = {
        {"RU-BA", HolidayFileState::Read, "RU-BA"}, // no comment line: the code names it
        {"RU-KO", HolidayFileState::Unreadable, "RU-KO"},
        {"RU-AD", HolidayFileState::NotFound, "RU-AD"},
    };
    for (const auto& c : cases) {
        const CCalendarDoc doc(LookupSetup(dir, c.code, 2026));
        ASSERT_TRUE(doc.Region()) << c.code;
        EXPECT_EQ(doc.Region()->status.state, c.state) << c.code;
        EXPECT_EQ(doc.Region()->names.name, c.name) << c.code;
        // Whatever the region's file, the federal year stands.
        EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 247) << c.code;
    }
}

} // namespace
