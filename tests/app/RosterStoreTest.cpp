#include "RosterStore.h"

#include "roster/RosterPattern.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>

namespace {

LookupEnvironment Env(std::map<std::string, std::string> vars) {
    LookupEnvironment env;
    env.getEnv = [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        const auto found = vars.find(name);
        return found == vars.end() ? std::nullopt : std::optional(found->second);
    };
    return env;
}

// The rosters lie beside the user's own holiday file, wherever the environment puts it.
TEST(RosterStore, FolderBesideTheUsersHolidayFile) {
    EXPECT_EQ(UserRosterFolder(Env({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/u"}})),
              "/data/Tarvelo/rosters");
    EXPECT_EQ(UserRosterFolder(Env({{"HOME", "/home/u"}})), "/home/u/.local/share/Tarvelo/rosters");
    EXPECT_TRUE(UserRosterFolder(Env({})).empty());
}

TEST(RosterStore, FileNamesHoldWhatAFileNameMay) {
    const std::pair<const char*, const char*> cases[] = {
        {"Пост 1", "Пост 1.txt"}, {"a/b\\c", "a_b_c.txt"}, {".hidden", "_hidden.txt"},
        {"", "график.txt"},       {"x\ty", "x_y.txt"},     {"v1.2", "v1.2.txt"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(RosterFileNameFor(name), file) << name;
}

// A roster saved reads back whole and is listed by its name; a file that does not read as a roster is left
// out of the list, and a missing folder is made.
TEST(RosterStore, SavedRostersReadBackAndAreListed) {
    const TempDir dir;
    const std::filesystem::path folder = dir.Path() / "data" / "rosters";
    Roster roster;
    roster.name = "Пост 2";
    roster.cycle = ParsePattern("1/3").codes;
    roster.start = {2026, 3, 1};
    for (const Shift& shift : DefaultShifts())
        roster.SetShift(shift);
    roster.SetShift(*ParseShift("С=09:00-09:00/2").shift);
    const SavedRoster saved = SaveUserRoster(folder, roster);
    ASSERT_TRUE(saved.error.empty()) << saved.error;
    EXPECT_EQ(saved.file, folder / "Пост 2.txt");
    dir.Write("data/rosters/broken.txt", "pattern: Д В\nsomething\n");
    dir.Write("data/rosters/notes.md", "pattern: Д\n");
    dir.Write("data/rosters/unnamed.txt", "pattern: Д В\n");

    const std::vector<StoredRoster> listed = ListUserRosters(folder);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "unnamed");
    EXPECT_EQ(listed[1].name, "Пост 2");
    const ReadRosterResult read = ReadRosterFileAt(listed[1].file);
    ASSERT_TRUE(read.contents) << read.error;
    EXPECT_EQ(read.contents->roster.cycle, roster.cycle);
    EXPECT_EQ(read.contents->roster.start, roster.start);
    EXPECT_EQ(*read.contents->roster.ShiftOf("С"), *roster.ShiftOf("С"));

    const ReadRosterResult broken = ReadRosterFileAt(folder / "broken.txt");
    EXPECT_FALSE(broken.unreadable);
    EXPECT_NE(broken.error.find("broken.txt: line 2"), std::string::npos) << broken.error;
    EXPECT_TRUE(ReadRosterFileAt(folder / "none.txt").unreadable);
    EXPECT_FALSE(SaveUserRoster({}, roster).error.empty());
}

} // namespace
