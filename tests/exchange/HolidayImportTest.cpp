#include "exchange/HolidayImport.h"

#include "ExchangeFixtures.h"
#include "data/HolidayFileLocator.h"
#include "exchange/ProductionFile.h"
#include "support/TempDir.h"

#include <algorithm>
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

ImportRequest Request(fs::path source, std::optional<fs::path> into = {}, bool replace = false) {
    ImportRequest request;
    request.source = std::move(source);
    request.into = std::move(into);
    request.replace = replace;
    return request;
}

PreparedImport Prepare(const Home& home, const char* fixture, std::optional<fs::path> into = {},
                       bool replace = false) {
    return PrepareImport(Request(ExchangeFixture(fixture), std::move(into), replace), home.environment);
}

// Applies a copy: the import updates what it prepared to what it wrote.
std::optional<std::string> Apply(const Home& home, PreparedImport prepared,
                                 const AtomicWriteOptions& seams = {}) {
    return ApplyImport(prepared, home.environment, seams);
}

bool HasLine(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
}

// The shipped file stays read beneath the user's new one, which holds only the years imported; a user's file
// further down the look-up is copied, since the new one hides it.
TEST(HolidayImport, ANewUsersFileHoldsTheImportedYearsOverTheShippedOnes) {
    const Home home;
    PreparedImport prepared = Prepare(home, "calendar-2027.xml");
    ASSERT_TRUE(prepared.Ok()) << prepared.error;
    EXPECT_EQ(prepared.target, home.UserFile());
    EXPECT_FALSE(prepared.createdFrom);
    ASSERT_FALSE(Apply(home, prepared));
    const std::string written = ReadBytes(home.UserFile());
    EXPECT_EQ(written.rfind("# 2027: ", 0), 0u) << written.substr(0, 80);
    EXPECT_TRUE(HasLine(written, "-31.12.2027 перенесённый выходной день (с 03.01)"));
    EXPECT_FALSE(fs::exists(home.UserFile().string() + ".bak")); // nothing was there before

    fs::remove(home.UserFile());
    const fs::path config =
        home.dir.Write(".config/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n-01.01.2026 mine\n");
    prepared = Prepare(home, "calendar-2027.xml");
    ASSERT_TRUE(prepared.Ok()) << prepared.error;
    EXPECT_EQ(prepared.createdFrom, config);
    EXPECT_EQ(prepared.previous, "SAT=1\nSUN=1\n-01.01.2026 mine\n");
}

// A region's file keeps only the lines the federal calendar lacks; a year with none is skipped.
TEST(HolidayImport, ARegionsFileKeepsOnlyItsOwnDays) {
    const Home home;
    ASSERT_FALSE(Apply(home, Prepare(home, "calendar-2027.xml")));
    ImportRequest request = Request(ExchangeFixture("calendar-2027.xml"));
    request.region = "RU-TA";
    const PreparedImport same = PrepareImport(request, home.environment);
    ASSERT_EQ(same.outcomes.size(), 1u);
    EXPECT_EQ(same.outcomes.front().verdict, YearVerdict::SameAsFederal);
    EXPECT_FALSE(same.Ok());

    request.source = ExchangeFixture("calendar-2027-ru-ta.xml");
    const PreparedImport own = PrepareImport(request, home.environment);
    ASSERT_TRUE(own.Ok()) << own.error;
    EXPECT_EQ(own.fileRegion, "RU-TA");
    ASSERT_EQ(own.sections.size(), 1u);
    const std::vector<std::string>& lines = own.sections.front().lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "-30.08.2027 День Республики Татарстан"), lines.end());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("-01.01.2027"), std::string::npos) << line;
}

TEST(HolidayImport, RefusesAYearAlreadyThereAndLeavesTheFileAlone) {
    const Home home;
    ASSERT_FALSE(Apply(home, Prepare(home, "calendar-2027.xml")));
    const std::string before = ReadBytes(home.UserFile());

    const PreparedImport again = Prepare(home, "calendar-2027.xml");
    EXPECT_FALSE(again.Ok());
    EXPECT_NE(again.error.find("2027"), std::string::npos);
    EXPECT_NE(again.error.find("--replace"), std::string::npos);
    EXPECT_TRUE(Apply(home, again));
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
    ASSERT_FALSE(Apply(home, prepared));

    const std::string written = ReadBytes(home.UserFile());
    EXPECT_EQ(written.rfind("SAT=1\nSUN=1\n# my own note about 2027\n-01.01.2026 kept\n# 2027: ", 0), 0u);
    EXPECT_EQ(written.find("old guess"), std::string::npos);
    EXPECT_EQ(ReadBytes(home.UserFile().string() + ".bak"), mine);
}

TEST(HolidayImport, MalformedSourceNamesFileAndLineAndWritesNothing) {
    const Home home;
    const fs::path bad =
        home.dir.Write("bad.xml", "<calendar year=\"2027\">\n<days>\n<day d=\"02.30\" t=\"1\"/>");
    const PreparedImport prepared = PrepareImport(Request(bad), home.environment);
    EXPECT_EQ(prepared.error.rfind(bad.string() + ":3: ", 0), 0u) << prepared.error;
    EXPECT_TRUE(Apply(home, prepared));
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
        const PreparedImport prepared = PrepareImport(Request(path), home.environment);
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
        const auto problem = Apply(home, prepared);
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
    const int status = InChild([&home, &prepared] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(Apply(home, prepared) ? 3 : 0);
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
    const int status = InChild([&home, &prepared] {
        AtomicWriteOptions seams;
        seams.beforeRename = [](const fs::path&) { ::kill(::getpid(), SIGKILL); };
        (void)Apply(home, prepared, seams);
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
    ASSERT_FALSE(Apply(home, Prepare(home, "calendar-2027.xml")));
    EXPECT_TRUE(fs::is_symlink(home.UserFile()));
    EXPECT_NE(ReadBytes(real).find("-01.01.2027"), std::string::npos);
}

} // namespace

namespace {

// 2027, 2028 whose hours at 36 hours a week disagree with its day lists (line 3), 2029 and 2030.
const char* const MULTI_YEAR = "calendar-2027-2030.csv";

std::string Verdicts(const PreparedImport& prepared) {
    static const char* const NAMES[] = {"imported", "there", "inconsistent", "absent"};
    std::string text;
    for (const YearOutcome& outcome : prepared.outcomes)
        text += std::to_string(outcome.year) + ":" + NAMES[static_cast<int>(outcome.verdict)] +
                (outcome.refused ? "!" : "") + " ";
    return text;
}

// Which years a multi-year file gives, with the target already holding 2027: skipped years are left out
// and the rest imported; a year asked for by name that cannot be imported refuses the whole import.
TEST(HolidayImport, ConsidersEveryYearOrThoseAskedFor) {
    const struct {
        const char* name;
        std::vector<int> years;
        bool trustDays;
        bool replace;
        const char* verdicts;
        const char* error; // empty: imported
    } cases[] = {
        {"every year", {}, false, false, "2027:there 2028:inconsistent 2029:imported 2030:imported ", ""},
        {"replacing", {}, false, true, "2027:imported 2028:inconsistent 2029:imported 2030:imported ", ""},
        {"trusting the days", {}, true, false, "2027:there 2028:imported 2029:imported 2030:imported ", ""},
        {"one year", {2029}, false, false, "2029:imported ", ""},
        {"two years", {2030, 2029}, false, false, "2029:imported 2030:imported ", ""},
        {"an inconsistent year", {2028}, false, false, "2028:inconsistent! ", "--trust-days"},
        {"an inconsistent year trusted", {2028}, true, false, "2028:imported ", ""},
        {"a year already there", {2027, 2029}, false, false, "2027:there! 2029:imported ", "--replace"},
        {"a year not in the file", {2031}, false, false, "2031:absent! ", "holds no year 2031"},
        {"two refused", {2027, 2028}, false, false, "2027:there! 2028:inconsistent! ", "2027, 2028"},
    };
    for (const auto& c : cases) {
        const Home home;
        const std::string mine = "SAT=1\nSUN=1\n-01.01.2027 mine\n";
        home.dir.Write("data/Tarvelo/holidays.txt", mine);
        ImportRequest request = Request(ExchangeFixture(MULTI_YEAR), std::nullopt, c.replace);
        request.years = c.years;
        request.trustDays = c.trustDays;
        PreparedImport prepared = PrepareImport(request, home.environment);
        EXPECT_EQ(Verdicts(prepared), c.verdicts) << c.name;
        EXPECT_NE(prepared.error.find(c.error), std::string::npos) << c.name << ": " << prepared.error;
        EXPECT_EQ(prepared.Ok(), *c.error == '\0') << c.name << ": " << prepared.error;
        const auto problem = ApplyImport(prepared, home.environment);
        EXPECT_EQ(!problem, prepared.Ok()) << c.name;
        // 2029 has no day to write but its section's heading.
        const std::string written = ReadBytes(home.UserFile());
        for (const YearOutcome& outcome : prepared.outcomes) {
            const bool imported = outcome.verdict == YearVerdict::Imported && prepared.Ok();
            EXPECT_EQ(written.find("\n# " + std::to_string(outcome.year) + ": ") != std::string::npos,
                      imported)
                << c.name << " " << outcome.year;
        }
        if (!prepared.Ok()) {
            EXPECT_EQ(ReadBytes(home.UserFile()), mine) << c.name;
        }
    }
}

TEST(HolidayImport, AnInconsistentYearSaysWhereAndBothFigures) {
    const Home home;
    const PreparedImport prepared = Prepare(home, MULTI_YEAR);
    ASSERT_TRUE(prepared.Ok()) << prepared.error;
    ASSERT_EQ(prepared.outcomes.size(), 4u);
    const YearOutcome& y2028 = prepared.outcomes[1];
    EXPECT_EQ(y2028.verdict, YearVerdict::Inconsistent);
    EXPECT_NE(
        y2028.reason.find(ExchangeFixture(MULTI_YEAR).string() +
                          ":3: the row states 1792.8 hours at 36 hours a week, its day lists give 1788.8"),
        std::string::npos)
        << y2028.reason;
}

// Every year of a one-year file already there: refused, the file untouched.
TEST(HolidayImport, NothingToImportIsARefusal) {
    const Home home;
    const std::string mine = "-01.01.2027 a\n-01.01.2028 b\n-01.01.2029 c\n-01.01.2030 d\n";
    home.dir.Write("data/Tarvelo/holidays.txt", mine);
    PreparedImport prepared = Prepare(home, MULTI_YEAR);
    EXPECT_NE(prepared.error.find("no year of"), std::string::npos) << prepared.error;
    EXPECT_TRUE(ApplyImport(prepared, home.environment));
    EXPECT_EQ(ReadBytes(home.UserFile()), mine);
}

// Two writers at once, each having read the file before the other wrote: the lock makes the second read it
// again, so both years are there every time.
TEST(HolidayImport, TwoImportsAtOnceKeepBothYears) {
    const Home home;
    const fs::path target = home.dir.Write("holidays.txt", "SAT=1\nSUN=1\n");
    for (int round = 0; round < 50; ++round) {
        home.dir.Write("holidays.txt", "SAT=1\nSUN=1\n");
        int gate[2];
        int ready[2];
        ASSERT_EQ(::pipe(gate), 0);
        ASSERT_EQ(::pipe(ready), 0);
        const auto importer = [&](const char* fixture, int year) {
            const pid_t child = ::fork();
            if (child != 0)
                return child;
            ImportRequest request = Request(ExchangeFixture(fixture), target);
            request.years = {year};
            PreparedImport prepared = PrepareImport(request, home.environment);
            char go = 0;
            ::close(gate[1]);
            (void)!::write(ready[1], &go, 1);
            (void)!::read(gate[0], &go, 1); // both have read the old file; now both write
            ::_exit(prepared.Ok() && !ApplyImport(prepared, home.environment) ? 0 : 1);
        };
        const pid_t first = importer("calendar-2027.xml", 2027);
        const pid_t second = importer("calendar-2027-2029.csv", 2028);
        char prepared[2];
        ASSERT_EQ(::read(ready[0], prepared, 1) + ::read(ready[0], prepared + 1, 1), 2);
        for (const int fd : {gate[0], gate[1], ready[0], ready[1]})
            ::close(fd);
        for (const pid_t child : {first, second}) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::map<int, std::size_t> years = CountDatedLines(ReadBytes(target));
        ASSERT_TRUE(years.contains(2027) && years.contains(2028)) << "round " << round;
        EXPECT_FALSE(fs::exists(FileLock::LockFileOf(target)));
    }
}

// A writer that finds the lock held waits, then names the holder and writes nothing.
TEST(HolidayImport, ASecondWriterWaitsThenNamesTheHolder) {
    const Home home;
    const std::string mine = "SAT=1\nSUN=1\n";
    const fs::path target = home.dir.Write("holidays.txt", mine);
    ImportRequest request = Request(ExchangeFixture("calendar-2027.xml"), target);
    request.lockWait = std::chrono::milliseconds(100);
    PreparedImport prepared = PrepareImport(request, home.environment);
    ASSERT_TRUE(prepared.Ok()) << prepared.error;
    {
        FileLock holder;
        ASSERT_FALSE(holder.Acquire(target));
        const auto problem = ApplyImport(prepared, home.environment);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find("process " + std::to_string(::getpid())), std::string::npos) << *problem;
        EXPECT_EQ(ReadBytes(target), mine);
    }
    EXPECT_FALSE(ApplyImport(prepared, home.environment));
    EXPECT_NE(ReadBytes(target).find("-01.01.2027"), std::string::npos);
}

// Targets that must not be written: the import says why and leaves them as they are.
TEST(HolidayImport, RefusesTargetsThatMustNotBeWritten) {
    const Home home;
    const fs::path source = home.dir.Write("calendar.xml", ReadBytes(ExchangeFixture("calendar-2027.xml")));
    const fs::path hardLink = home.dir.Path() / "calendar-link.xml";
    fs::create_hard_link(source, hardLink);
    const fs::path utf16 = home.dir.Write("utf16.txt", std::string("\xFF\xFES\0A\0T\0=\0001\0\n\0", 14));
    const fs::path dangling = home.dir.Path() / "dangling.txt";
    fs::create_symlink(home.dir.Path() / "nowhere" / "holidays.txt", dangling);
    const fs::path folder = home.dir.Path() / "folder";
    fs::create_directories(folder);
    const struct {
        const char* name;
        fs::path target;
        const char* says;
    } cases[] = {
        {"UTF-16", utf16, "UTF-16"},
        {"the input itself", source, "the file being imported"},
        {"the input by another name", hardLink, "the file being imported"},
        {"a dangling link", dangling, "symbolic link to a file that does not exist"},
        {"a folder", folder, "directory"},
    };
    for (const auto& c : cases) {
        const std::string before = fs::is_regular_file(c.target) ? ReadBytes(c.target) : "";
        PreparedImport prepared = PrepareImport(Request(source, c.target), home.environment);
        EXPECT_NE(prepared.error.find(c.says), std::string::npos) << c.name << ": " << prepared.error;
        EXPECT_TRUE(ApplyImport(prepared, home.environment)) << c.name;
        if (fs::is_regular_file(c.target)) {
            EXPECT_EQ(ReadBytes(c.target), before) << c.name;
        }
    }
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(home.dir.Path() / "nowhere"));
}

// What a killed writer left behind is removed by the next write, and only that.
TEST(HolidayImport, RemovesStaleTemporaryFilesOfItsOwnNaming) {
    const Home home;
    const std::string target = home.UserFile().string();
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getppid());
    home.dir.Write("data/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n");
    const struct {
        std::string suffix;
        bool removed;
    } leftovers[] = {
        {".tmp-" + dead + "-123456", true},  {".bak.tmp-" + dead + "-7", true},
        {".tmp-" + alive + "-1", false},     {".tmp-notes", false},
        {".tmp-" + dead + "-1-copy", false}, {".tmp-" + dead, false},
    };
    for (const auto& leftover : leftovers)
        home.dir.Write(fs::path("data/Tarvelo/holidays.txt" + leftover.suffix), "partial");
    ASSERT_FALSE(Apply(home, Prepare(home, "calendar-2027.xml")));
    for (const auto& leftover : leftovers)
        EXPECT_EQ(fs::exists(target + leftover.suffix), !leftover.removed) << leftover.suffix;
}

} // namespace
