#include "data/HolidayLayers.h"

#include "data/CalendarDoc.h"
#include "data/HolidayDataWarning.h"
#include "support/IsolatedLookup.h"

#include <gtest/gtest.h>
#include <set>

namespace {

const char* const SHIPPED = "SAT=1\nSUN=1\n# 2025: decree of 2025\n-01.01.2025 a\n"
                            "# 2026: decree of 2026\n-01.01.2026 shipped\n-02.01.2026 shipped\n"
                            "# 2027: decree of 2027\n-01.01.2027 c\n";

std::set<int> YearsOf(const HolidayList& records) {
    std::set<int> years;
    for (const HolidayRecord& record : records)
        years.insert(record.year);
    return years;
}

// The user's file holds 2026 and a note for 2027 without records: 2026 comes from it whole, every other
// year, and its source line, from the shipped file beneath; weekdays from the user's file only when it has
// weekday lines.
TEST(HolidayLayers, AYearTheUsersFileHoldsComesFromItTheOthersFromTheShippedOne) {
    const struct {
        const char* name;
        std::string user;
        WeekdayKinds weekdays;
    } cases[] = {
        {"without weekday lines", "# 2026: my import\n-05.01.2026 mine\n# 2027: my note\n",
         DEFAULT_WEEKDAY_KINDS},
        {"a six-day week",
         "SAT=0\n# 2026: my import\n-05.01.2026 mine\n# 2027: my note\n",
         {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const auto user = dir.Write("data/Tarvelo/holidays.txt", c.user);
        const auto shipped = dir.Write("system/Tarvelo/holidays.txt", SHIPPED);
        const LayeredHolidays data = LoadLayeredHolidays(IsolatedLookup(dir));
        ASSERT_TRUE(data.source) << c.name;
        EXPECT_EQ(data.source->path, user);
        EXPECT_EQ(data.status.state, HolidayFileState::Read);
        EXPECT_EQ(YearsOf(data.records), (std::set<int>{2025, 2026, 2027})) << c.name;
        std::size_t of2026 = 0;
        for (const HolidayRecord& record : data.records)
            of2026 += record.year == 2026 ? 1 : 0;
        EXPECT_EQ(of2026, 1u) << c.name;
        EXPECT_EQ(data.weekdays, c.weekdays) << c.name;
        EXPECT_EQ(*FindYearSource(data.sources, 2026), u"my import");
        EXPECT_EQ(*FindYearSource(data.sources, 2027), u"decree of 2027");
        EXPECT_EQ(*FindYearSource(data.sources, 2025), u"decree of 2025");
        ASSERT_TRUE(data.provenance.shipped);
        EXPECT_EQ(data.provenance.shipped->path, shipped);
        EXPECT_EQ(data.provenance.yearFiles.at(2026), user);
        EXPECT_EQ(data.provenance.yearFiles.at(2025), shipped);
        EXPECT_EQ(data.provenance.yearFiles.at(2027), shipped);
        EXPECT_EQ(data.provenance.FilesRead(), (std::vector<std::filesystem::path>{shipped, user}));
    }
}

// Nothing is read beneath a file that cannot be read, nor beneath the shipped file or a file given in place
// of the look-up; the look-up order stays: the configuration folder's file comes before the shipped one.
TEST(HolidayLayers, OnlyAUsersReadableFileHasTheShippedOneBeneath) {
    const TempDir dir;
    dir.Write("system/Tarvelo/holidays.txt", SHIPPED);
    EXPECT_FALSE(LoadLayeredHolidays(IsolatedLookup(dir)).provenance.shipped);

    const auto config = dir.Write("config/Tarvelo/holidays.txt", "-05.01.2026 mine\n");
    LayeredHolidays data = LoadLayeredHolidays(IsolatedLookup(dir));
    EXPECT_EQ(data.source->source, HolidayFileSource::UserConfig);
    EXPECT_EQ(YearsOf(data.records), (std::set<int>{2025, 2026, 2027}));
    // The files to watch: every candidate up to the shipped one, those not made yet too.
    EXPECT_EQ(data.provenance.watched.front(), dir.Path() / "data/Tarvelo/holidays.txt");
    EXPECT_EQ(data.provenance.watched.back(), dir.Path() / "system/Tarvelo/holidays.txt");

    EXPECT_TRUE(YearsOf(LoadGivenHolidays(config).records) == std::set<int>{2026});
    EXPECT_FALSE(LoadGivenHolidays(config).provenance.shipped);

    dir.Write("config/Tarvelo/holidays.txt", std::string("\xFF\xFE-\0", 4));
    data = LoadLayeredHolidays(IsolatedLookup(dir));
    EXPECT_EQ(data.status.problem, HolidayFileProblem::Utf16);
    EXPECT_TRUE(data.records.empty());
}

// The document reads the layers: the no-data note and the years offered see the shipped years, the region's
// file its own layers.
TEST(HolidayLayers, TheDocumentCountsTheShippedYearsBeneathTheUsersFile) {
    const TempDir dir;
    dir.Write("data/Tarvelo/holidays.txt", "-05.01.2026 mine\n");
    dir.Write("system/Tarvelo/holidays.txt", SHIPPED);
    dir.Write("data/Tarvelo/regions/RU-TA.txt", "# RU-TA\n-30.08.2027 mine\n");
    dir.Write("system/Tarvelo/regions/RU-TA.txt", "# Республика Татарстан\n-30.08.2026 shipped\n");
    DocumentSetup setup;
    setup.lookup = IsolatedLookup(dir);
    setup.currentYear = 2025;
    setup.basis.region = "RU-TA";
    const CCalendarDoc doc(setup);
    EXPECT_EQ(doc.MinYear(), 2025);
    EXPECT_EQ(doc.MaxYear(), 2027);
    EXPECT_EQ(HolidayDataWarning(doc, 2026, 2027), "");
    EXPECT_TRUE(doc.RegionHasRecordsFor(2026) && doc.RegionHasRecordsFor(2027));
    EXPECT_EQ(doc.Region()->provenance.yearFiles.at(2026), dir.Path() / "system/Tarvelo/regions/RU-TA.txt");
}

} // namespace
