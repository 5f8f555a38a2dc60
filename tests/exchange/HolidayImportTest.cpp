#include "exchange/HolidayImport.h"

#include "ExchangeFixtures.h"
#include "data/HolidayFileLocator.h"
#include "exchange/ProductionFile.h"
#include "support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The shipped file as it was before it carried 2027, the year the fixtures bring.
std::string ShippedBefore2027() {
    const std::string shipped = ReadBytes(fs::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt");
    return shipped.substr(0, shipped.find("# 2027:"));
}

// A home of our own: the user's data folder, and a system folder with the shipped file in it.
struct Home {
    TempDir dir;
    LookupEnvironment environment;

    Home() {
        dir.Write("system/Tarvelo/holidays.txt", ShippedBefore2027());
        const fs::path root = dir.Path();
        environment.getEnv = [root](const char* name) -> std::optional<std::string> {
            const std::string variable = name;
            if (variable == "HOME")
                return root.string();
            if (variable == "XDG_DATA_HOME")
                return (root / "data").string();
            if (variable == "XDG_DATA_DIRS")
                return (root / "system").string();
            return std::nullopt;
        };
    }
    [[nodiscard]] fs::path UserFile() const { return dir.Path() / "data" / "Tarvelo" / "holidays.txt"; }
};

PreparedImport Prepare(const Home& home, const char* fixture, std::optional<fs::path> into = {},
                       bool replace = false) {
    return PrepareImport({ExchangeFixture(fixture), std::move(into), replace}, home.environment);
}

bool HasLine(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(HolidayImport, CreatesTheUserFileFromTheShippedOne) {
    const Home home;
    const PreparedImport prepared = Prepare(home, "calendar-2027.xml");
    ASSERT_TRUE(prepared.Ok()) << prepared.error;
    EXPECT_EQ(prepared.target, home.UserFile());
    EXPECT_EQ(prepared.createdFrom, home.dir.Path() / "system" / "Tarvelo" / "holidays.txt");
    ASSERT_FALSE(ApplyImport(prepared));

    const std::string written = ReadBytes(home.UserFile());
    const std::string shipped = ShippedBefore2027();
    EXPECT_EQ(written.substr(0, shipped.size()), shipped);
    EXPECT_TRUE(HasLine(written, "-31.12.2027 перенесённый выходной день (с 03.01)"));
    EXPECT_FALSE(fs::exists(home.UserFile().string() + ".bak")); // nothing was there before
}

TEST(HolidayImport, RefusesAYearAlreadyThereAndLeavesTheFileAlone) {
    const Home home;
    ASSERT_FALSE(ApplyImport(Prepare(home, "calendar-2027.xml")));
    const std::string before = ReadBytes(home.UserFile());

    const PreparedImport again = Prepare(home, "calendar-2027-2029.csv");
    EXPECT_FALSE(again.Ok());
    EXPECT_NE(again.error.find("2027"), std::string::npos);
    EXPECT_NE(again.error.find("--replace"), std::string::npos);
    EXPECT_TRUE(ApplyImport(again));
    EXPECT_EQ(ReadBytes(home.UserFile()), before);
}

TEST(HolidayImport, ReplaceKeepsCommentsOtherYearsAndABackup) {
    const Home home;
    const std::string mine =
        "SAT=1\nSUN=1\n# my own note about 2027\n-01.01.2026 kept\n-09.01.2027 old guess\n";
    home.dir.Write("data/Tarvelo/holidays.txt", mine);

    const PreparedImport prepared = Prepare(home, "calendar-2027.xml", std::nullopt, true);
    ASSERT_TRUE(prepared.Ok()) << prepared.error;
    EXPECT_EQ(prepared.update.existing.at(2027), 1u);
    ASSERT_FALSE(ApplyImport(prepared));

    const std::string written = ReadBytes(home.UserFile());
    EXPECT_EQ(written.rfind("SAT=1\nSUN=1\n# my own note about 2027\n-01.01.2026 kept\n# 2027: ", 0), 0u);
    EXPECT_EQ(written.find("old guess"), std::string::npos);
    EXPECT_EQ(ReadBytes(home.UserFile().string() + ".bak"), mine);
}

TEST(HolidayImport, MalformedSourceNamesFileAndLineAndWritesNothing) {
    const Home home;
    const fs::path bad =
        home.dir.Write("bad.xml", "<calendar year=\"2027\">\n<days>\n<day d=\"02.30\" t=\"1\"/>");
    const PreparedImport prepared = PrepareImport({bad, std::nullopt, false}, home.environment);
    EXPECT_EQ(prepared.error.rfind(bad.string() + ":3: ", 0), 0u) << prepared.error;
    EXPECT_TRUE(ApplyImport(prepared));
    EXPECT_FALSE(fs::exists(home.UserFile()));
}

TEST(HolidayImport, RefusesHugeAndBinaryFiles) {
    const Home home;
    const fs::path huge = home.dir.Path() / "huge.xml";
    {
        std::ofstream out(huge);
        out << "<calendar year=\"2027\">";
    }
    fs::resize_file(huge, MAX_PRODUCTION_FILE + 1); // sparse: no disk is used
    const fs::path binary = home.dir.Write("data.csv", std::string("\x7F"
                                                                   "ELF\0\0\1",
                                                                   7));
    for (const fs::path& path : {huge, binary}) {
        const PreparedImport prepared = PrepareImport({path, std::nullopt, false}, home.environment);
        EXPECT_EQ(prepared.error.rfind(path.string() + ":", 0), 0u) << prepared.error;
    }
}

TEST(HolidayImport, ReadOnlyFolderFailsCleanly) {
    const Home home;
    // Root may write anywhere it can see, but not into /proc: that case holds for every user.
    std::vector<fs::path> targets = {"/proc/self/tarvelo/holidays.txt"};
    if (::geteuid() != 0) {
        const fs::path locked = home.dir.Path() / "locked";
        fs::create_directories(locked);
        home.dir.Write("locked/holidays.txt", "SAT=1\n");
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        targets.push_back(locked / "holidays.txt");
    }
    for (const fs::path& target : targets) {
        const PreparedImport prepared = Prepare(home, "calendar-2027.xml", target);
        ASSERT_TRUE(prepared.Ok()) << prepared.error;
        const auto problem = ApplyImport(prepared);
        EXPECT_TRUE(problem) << target;
    }
    if (::geteuid() != 0) {
        EXPECT_EQ(ReadBytes(home.dir.Path() / "locked" / "holidays.txt"), "SAT=1\n");
        fs::permissions(home.dir.Path() / "locked", fs::perms::owner_all);
    }
}

// Runs `body` in a child process and returns its wait status.
template <class Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A user's own file and an import of 2027 prepared for it, for the tests that cut the write short.
struct InterruptedImport {
    const std::string mine = "SAT=1\nSUN=1\n# mine\n";
    const Home home;
    const fs::path written = home.dir.Write("data/Tarvelo/holidays.txt", mine);
    const PreparedImport prepared = Prepare(home, "calendar-2027.xml");
};

TEST(HolidayImport, FullDiskLeavesTheOldFileWhole) {
    const InterruptedImport run;
    const Home& home = run.home;
    const std::string& mine = run.mine;
    const PreparedImport& prepared = run.prepared;
    ASSERT_TRUE(prepared.Ok());
    // The child may write at most 64 bytes per file: the new file does not fit, as on a full disk.
    const int status = InChild([&prepared] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ApplyImport(prepared) ? 3 : 0);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadBytes(home.UserFile()), mine);
    for (const auto& entry : fs::directory_iterator(home.UserFile().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(HolidayImport, CrashBeforeRenameLeavesTheOldFileWhole) {
    const InterruptedImport run;
    const Home& home = run.home;
    const std::string& mine = run.mine;
    const PreparedImport& prepared = run.prepared;
    ASSERT_TRUE(prepared.Ok());
    const int status = InChild([&prepared] {
        AtomicWriteOptions seams;
        seams.beforeRename = [](const fs::path&) { ::kill(::getpid(), SIGKILL); };
        (void)ApplyImport(prepared, seams);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadBytes(home.UserFile()), mine);
    EXPECT_EQ(ReadBytes(home.UserFile().string() + ".bak"), mine);
}

TEST(HolidayImport, FollowsASymbolicLinkToTheRealFile) {
    const Home home;
    const fs::path real = home.dir.Write("dotfiles/holidays.txt", "SAT=1\nSUN=1\n");
    fs::create_directories(home.UserFile().parent_path());
    fs::create_symlink(real, home.UserFile());
    ASSERT_FALSE(ApplyImport(Prepare(home, "calendar-2027.xml")));
    EXPECT_TRUE(fs::is_symlink(home.UserFile()));
    EXPECT_NE(ReadBytes(real).find("-01.01.2027"), std::string::npos);
}

} // namespace
