#include "data/HolidayFileLocator.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

LookupEnvironment Env(std::map<std::string, std::string> vars, std::filesystem::path exe = {}) {
    LookupEnvironment env;
    env.getEnv = [vars](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end())
            return std::nullopt;
        return it->second;
    };
    env.executable = std::move(exe);
    return env;
}

TEST(HolidayFileLocator, CandidatesInOrderWithXdgDefaults) {
    const auto candidates = HolidayFileCandidates(Env({{"HOME", "/home/u"}}, "/opt/t/bin/tarvelo"));
    ASSERT_EQ(candidates.size(), 6u);
    EXPECT_EQ(candidates[0].path, "/home/u/.local/share/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[1].path, "/home/u/.config/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[2].path, "holidays.txt");
    EXPECT_EQ(candidates[3].path, "/opt/t/share/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[4].path, "/usr/local/share/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[5].path, "/usr/share/Tarvelo/holidays.txt");
}

TEST(HolidayFileLocator, XdgVariablesReplaceDefaultsAndRelativeOnesAreIgnored) {
    const auto candidates = HolidayFileCandidates(Env({{"HOME", "/h"},
                                                       {"XDG_DATA_HOME", "/d"},
                                                       {"XDG_CONFIG_HOME", "rel"},
                                                       {"XDG_DATA_DIRS", "/a::b:/c"}}));
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_EQ(candidates[0].path, "/d/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[1].path, "/h/.config/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[3].path, "/a/Tarvelo/holidays.txt");
    EXPECT_EQ(candidates[4].path, "/c/Tarvelo/holidays.txt");
}

TEST(HolidayFileLocator, NoHomeMakesEmptyCandidatesThatNeverMatch) {
    const auto candidates = HolidayFileCandidates(Env({}));
    EXPECT_TRUE(candidates[0].path.empty());
    EXPECT_TRUE(candidates[1].path.empty());
}

class LocatorInDirTest : public testing::Test {
protected:
    LookupEnvironment DirEnv() const {
        const std::string root = dir.Path().string();
        return Env({{"XDG_DATA_HOME", root + "/data"},
                    {"XDG_CONFIG_HOME", root + "/config"},
                    {"XDG_DATA_DIRS", root + "/sys1:" + root + "/sys2"}},
                   dir.Path() / "prefix" / "bin" / "tarvelo");
    }
    TempDir dir;
};

TEST_F(LocatorInDirTest, UserDataComesBeforeConfig) {
    dir.Write("data/Tarvelo/holidays.txt", "a");
    dir.Write("config/Tarvelo/holidays.txt", "b");
    const auto found = FindHolidayFile(DirEnv());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, HolidayFileSource::UserData);
}

TEST_F(LocatorInDirTest, ShippedDataOnlyAfterUserFiles) {
    dir.Write("prefix/share/Tarvelo/holidays.txt", "a");
    dir.Write("sys2/Tarvelo/holidays.txt", "b");
    auto found = FindHolidayFile(DirEnv());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, HolidayFileSource::BesideProgram);
    dir.Write("config/Tarvelo/holidays.txt", "c");
    found = FindHolidayFile(DirEnv());
    EXPECT_EQ(found->source, HolidayFileSource::UserConfig);
}

TEST_F(LocatorInDirTest, SystemDataDirsInOrder) {
    dir.Write("sys2/Tarvelo/holidays.txt", "b");
    const auto found = FindHolidayFile(DirEnv());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, dir.Path() / "sys2/Tarvelo/holidays.txt");
}

TEST_F(LocatorInDirTest, WorkingDirectoryFileBeforeShippedData) {
    dir.Write("prefix/share/Tarvelo/holidays.txt", "a");
    dir.Write("cwd/holidays.txt", "b");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path() / "cwd");
    const auto found = FindHolidayFile(DirEnv());
    std::filesystem::current_path(previous);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, HolidayFileSource::WorkingDir);
}

} // namespace
