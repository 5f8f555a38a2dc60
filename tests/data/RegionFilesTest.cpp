#include "data/RegionFiles.h"

#include "support/IsolatedLookup.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionFiles, CanonicalCodeTakesIsoShapesOnly) {
    const struct {
        const char* text;
        const char* code; // nullptr: refused
    } cases[] = {
        {"RU-TA", "RU-TA"}, {"ru-ta", "RU-TA"},     {"Ru-Ba", "RU-BA"},   {"RU-MOW", "RU-MOW"},
        {"DE-9", "DE-9"},   {"RU-", nullptr},       {"RU-TATA", nullptr}, {"RUTA", nullptr},
        {"R1-TA", nullptr}, {"../TA", nullptr},     {"RU-T/", nullptr},   {"RU_TA", nullptr},
        {"", nullptr},      {"RU-TA.txt", nullptr}, {"RU-ТА", nullptr}, // Cyrillic letters
    };
    for (const auto& c : cases) {
        const auto code = CanonicalRegionCode(c.text);
        if (c.code == nullptr)
            EXPECT_FALSE(code) << c.text;
        else
            EXPECT_EQ(code.value_or("(none)"), c.code) << c.text;
    }
    EXPECT_EQ(RegionFileRelativePath("RU-TA"), "regions/RU-TA.txt");
}

TEST(RegionFiles, NamesComeFromTheFirstCommentLines) {
    const struct {
        const char* bytes;
        const char* name;
        const char* genitive;
    } cases[] = {
        {"# Республика Татарстан\n# Родительный падеж: Республики Татарстан\n-20.03.2026 x\n",
         "Республика Татарстан", "Республики Татарстан"},
        {"\xEF\xBB\xBF#Край\r\n\r\n#  Родительный падеж:  Края  \r\n", "Край", "Края"},
        {"#\xD0\xE5\xF1\xEF\xF3\xE1\xEB\xE8\xEA\xE0\n", "Республика", ""}, // Windows-1251
        {"-20.03.2026 x\n# Республика\n", "", ""},
        {"# Name\n-20.03.2026 x\n# Родительный падеж: late\n", "Name", ""},
        {"", "", ""},
        {"# Name\x1b[31m\tred\x7f\n", "Name[31mred", ""}, // control characters never reach a terminal
    };
    for (const auto& c : cases) {
        const RegionNames names = RegionNamesFromBytes(c.bytes);
        EXPECT_EQ(names.name, c.name) << c.bytes;
        EXPECT_EQ(names.genitive, c.genitive) << c.bytes;
    }
    // A name is kept to a title's length; a cut one ends in "…", one of 120 letters is whole.
    std::string long120 = "# ";
    std::string expected;
    for (int i = 0; i < 120; ++i) {
        long120 += "ж";
        expected += "ж";
    }
    EXPECT_EQ(RegionNamesFromBytes(long120 + "\n").name, expected);
    EXPECT_EQ(RegionNamesFromBytes(long120 + "жж\n").name, expected + "…");
}

class RegionLookupTest : public testing::Test {
protected:
    LookupEnvironment Env() const { return IsolatedLookup(dir); }
    TempDir dir;
};

TEST_F(RegionLookupTest, UserFileComesBeforeTheShippedOne) {
    dir.Write("prefix/share/Tarvelo/regions/RU-TA.txt", "# Shipped\n");
    auto found = FindRegionFile(Env(), "RU-TA");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, HolidayFileSource::BesideProgram);
    dir.Write("data/Tarvelo/regions/RU-TA.txt", "# Mine\n");
    found = FindRegionFile(Env(), "RU-TA");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, HolidayFileSource::UserData);
    EXPECT_FALSE(FindRegionFile(Env(), "RU-BA"));
}

TEST_F(RegionLookupTest, AvailableRegionsListEachCodeOnceByName) {
    dir.Write("prefix/share/Tarvelo/regions/RU-TA.txt", "# Республика Татарстан\n");
    dir.Write("prefix/share/Tarvelo/regions/RU-BA.txt", "# Республика Башкортостан\n");
    dir.Write("system/Tarvelo/regions/RU-TA.txt", "# Older copy\n");
    dir.Write("config/Tarvelo/regions/RU-AD.txt", "-01.01.2026 no name\n");
    dir.Write("config/Tarvelo/regions/ru-ko.txt", "# lower-case file name\n");
    dir.Write("config/Tarvelo/regions/notes.txt", "# not a code\n");
    dir.Write("config/Tarvelo/regions/RU-KO.bak", "# not a region file\n");
    dir.Write("data/Tarvelo/regions/RU-BA.txt", "# Башкортостан (моя правка)\n");
    const auto regions = AvailableRegions(Env());
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(regions[0].code, "RU-AD");
    EXPECT_EQ(regions[0].names.name, "RU-AD");
    EXPECT_EQ(regions[1].code, "RU-BA");
    EXPECT_EQ(regions[1].names.name, "Башкортостан (моя правка)");
    EXPECT_EQ(regions[1].file.source, HolidayFileSource::UserData);
    EXPECT_EQ(regions[2].code, "RU-TA");
    EXPECT_EQ(regions[2].file.source, HolidayFileSource::BesideProgram);
}

TEST(RegionFiles, ShippedFilesNameTheirRegions) {
    const std::filesystem::path folder = std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "regions";
    const struct {
        const char* file;
        const char* name;
        const char* genitive;
    } shipped[] = {
        {"RU-TA.txt", "Республика Татарстан", "Республики Татарстан"},
        {"RU-BA.txt", "Республика Башкортостан", "Республики Башкортостан"},
    };
    for (const auto& s : shipped) {
        const RegionNames names = ReadRegionNames(folder / s.file);
        EXPECT_EQ(names.name, s.name);
        EXPECT_EQ(names.genitive, s.genitive);
    }
}

} // namespace
