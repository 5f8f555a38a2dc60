// The built program run as a user runs it: exit status, stdout and stderr of whole command lines.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::filesystem::path PROGRAM = TARVELO_PROGRAM;
const std::string SHIPPED = std::string(TARVELO_SOURCE_DIR) + "/resources/holidays.txt";

std::string Describe(const std::vector<std::string>& args) {
    std::string text = "tarvelo";
    for (const std::string& arg : args)
        text += " " + arg;
    return text;
}

// What a case promises on stdout.
enum class Stdout { Empty, Table, Csv, Pdf, Png, Days, Xlsx, Any };

struct Case {
    std::vector<std::string> args;
    int status;
    Stdout out;
    std::string errLine; // the first line on stderr, in part; empty: stderr stays empty
    std::size_t errLines = 1;
};

constexpr std::size_t USAGE_LINES = 2; // the message and the hint at --help

void ExpectCase(const Case& c, const ProgramResult& run) {
    SCOPED_TRACE(Describe(c.args) + "\nstderr: " + run.err);
    EXPECT_EQ(run.status, c.status);
    const auto errLines = SplitLines(run.err);
    if (c.errLine.empty()) {
        EXPECT_TRUE(run.err.empty());
    } else {
        ASSERT_EQ(errLines.size(), c.errLines);
        EXPECT_TRUE(run.err.ends_with('\n'));
        EXPECT_NE(errLines[0].find(c.errLine), std::string::npos);
        EXPECT_TRUE(errLines[0].starts_with("tarvelo: "));
    }
    const auto outLines = SplitLines(run.out);
    switch (c.out) {
    case Stdout::Empty:
        EXPECT_TRUE(run.out.empty());
        break;
    case Stdout::Table:
        EXPECT_EQ(outLines.size(), 21u);
        break;
    case Stdout::Csv:
        ASSERT_EQ(outLines.size(), 20u);
        EXPECT_EQ(outLines[0],
                  "period,calendar_days,working_days,days_off,short_days,hours40,hours36,hours24");
        break;
    case Stdout::Pdf:
        EXPECT_TRUE(run.out.starts_with("%PDF-"));
        EXPECT_NE(run.out.find("%%EOF"), std::string::npos);
        break;
    case Stdout::Png:
        EXPECT_TRUE(run.out.starts_with("\x89PNG\r\n\x1A\n"));
        EXPECT_TRUE(run.out.ends_with(std::string("IEND\xAE\x42\x60\x82", 8)));
        break;
    case Stdout::Days: // a header and one line per day of a common year
        ASSERT_EQ(outLines.size(), 366u);
        EXPECT_EQ(outLines[0], "date,weekday,kind,working,short,hours40,description");
        break;
    case Stdout::Xlsx: // a ZIP archive
        EXPECT_TRUE(run.out.starts_with(std::string("PK\x03\x04", 4)));
        break;
    case Stdout::Any:
        break;
    }
}

// The holiday data the figures rest on: an unreadable file stops the command with its reason, missing data
// is one note on stderr while stdout carries the same table as ever.
TEST(Program, HolidayDataIsReported) {
    const TempDir home;
    const auto utf16 = home.Write("utf16.txt", std::string("\xFF\xFE-\0"
                                                           "0\0",
                                                           6));
    const std::string folder = home.Path().string();
    const std::string pdf = (home.Path() / "out.pdf").string();
    const std::string png = (home.Path() / "out.png").string();
    const std::vector<Case> cases = {
        {{"--table", "--holidays", "/no/such/file"},
         1,
         Stdout::Empty,
         "cannot read the holiday file /no/such/file: no such file"},
        {{"--table", "--csv", "--holidays", folder}, 1, Stdout::Empty, folder + ": it is a directory"},
        {{"--table", "--holidays", utf16.string()},
         1,
         Stdout::Empty,
         "UTF-16 is not supported, save as UTF-8"},
        {{"--pdf", pdf, "--holidays", "/no/such/file"}, 1, Stdout::Empty, "no such file"},
        {{"--png", png, "--holidays", utf16.string()}, 1, Stdout::Empty, "UTF-16 is not supported"},
        {{"--table", "--year", "2031"},
         0,
         Stdout::Table,
         "No holiday data for 2031: only weekends are counted"},
        {{"--table", "--csv", "--year", "2031", "--holidays", SHIPPED},
         0,
         Stdout::Csv,
         "No holiday data for 2031: only weekends are counted"},
        {{"--table", "--csv", "--year", "2015"}, 0, Stdout::Csv, ""},
        {{"--pdf", pdf, "--year", "2031"}, 0, Stdout::Empty, "No holiday data for 2031"},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, CleanRun(home.Path())));
    EXPECT_FALSE(std::filesystem::exists(png));
}

// The note names the years of the output that have no holiday data, each once, on every command; never the
// current year when the output is about others.
TEST(Program, NotesNameTheYearsOfTheOutput) {
    const TempDir home;
    const std::string only2015 = home.Write("2015.txt", "SAT=1\nSUN=1\n-09.03.2015 x\n").string();
    const std::string out = (home.Path() / "out").string();
    const std::string missing2016 = "No holiday data for 2016: only weekends are counted";
    const std::vector<Case> cases = {
        {{"--days", "01.03.2015", "03.03.2015", "--holidays", only2015}, 0, Stdout::Any, ""},
        {{"--days", "01.03.2014", "03.03.2014", "--holidays", only2015},
         0,
         Stdout::Any,
         "No holiday data for 2014: only weekends are counted"},
        {{"--days", "30.12.2015", "02.01.2016", "--holidays", only2015}, 0, Stdout::Any, missing2016},
        {{"--days", "30.12.2013", "02.01.2017", "--format", "json", "--holidays", only2015},
         0,
         Stdout::Any,
         "No holiday data for the years 2013–2014, 2016–2017: only weekends are counted"},
        {{"--days", "--year", "2016", "--holidays", only2015}, 0, Stdout::Any, missing2016},
        {{"--norm", "30.12.2015", "02.01.2016", "--holidays", only2015}, 0, Stdout::Any, missing2016},
        {{"--norm", "01.01.2015", "31.12.2015", "--csv", "--holidays", only2015}, 0, Stdout::Any, ""},
        {{"--table", "--year", "2016", "--holidays", only2015}, 0, Stdout::Table, missing2016},
        {{"--xlsx", out + ".xlsx", "--year", "2016", "--holidays", only2015}, 0, Stdout::Empty, missing2016},
        {{"--pdf", out + ".pdf", "--year", "2016", "--holidays", only2015}, 0, Stdout::Empty, missing2016},
        {{"--png", out + ".png", "--year", "2016", "--holidays", only2015}, 0, Stdout::Empty, missing2016},
        {{"--png", out + ".png", "--year", "2015", "--holidays", only2015}, 0, Stdout::Empty, ""},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, CleanRun(home.Path())));
}

// With no holiday file anywhere (the program copied where no data lies beside it) the table is the
// five-day week's, with the note on stderr only.
TEST(Program, NoHolidayFileFoundIsANote) {
    const TempDir home;
    const auto copy = home.Path() / "bin" / "tarvelo";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(PROGRAM, copy);
    const std::vector<std::string> args = {"--table", "--csv", "--year", "2015"};
    const ProgramResult run = RunProgram(copy, args, CleanRun(home.Path()));
    ExpectCase({args, 0, Stdout::Csv, "No holiday file found: only weekends are counted"}, run);
    const auto lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "Y,365,261,104,0,2088.0,1879.2,1252.8");
    // An empty holiday file gives the same stdout, with the other note.
    const auto emptyFile = home.Write("empty.txt", "");
    const ProgramResult empty = RunProgram(
        PROGRAM, {"--table", "--csv", "--year", "2015", "--holidays", emptyFile}, CleanRun(home.Path()));
    ExpectCase({args, 0, Stdout::Csv, "No holiday data for 2015"}, empty);
    EXPECT_EQ(empty.out, run.out);
}

// Every write is checked: a full disk fails the command with the system's reason in one line.
TEST(Program, FailedWritesAreReported) {
    const TempDir home;
    ProgramRunOptions full = CleanRun(home.Path());
    full.stdoutFile = "/dev/full";
    const std::vector<Case> cases = {
        {{"--table", "--csv", "--year", "2015"}, 1, Stdout::Empty, "cannot write the output: No space left"},
        {{"--table"}, 1, Stdout::Empty, "cannot write the output: No space left on device"},
        {{"--help"}, 1, Stdout::Empty, "cannot write the output: No space left on device"},
        {{"--version"}, 1, Stdout::Empty, "cannot write the output: No space left on device"},
        {{"--check", SHIPPED}, 1, Stdout::Empty, "cannot write the output: No space left on device"},
        {{"--png", "-", "--year", "2015"},
         1,
         Stdout::Empty,
         "cannot write the output: No space left on device"},
        {{"--pdf", "-", "--year", "2015"},
         1,
         Stdout::Empty,
         "cannot write the output: No space left on device"},
        {{"--days", "--year", "2015"}, 1, Stdout::Empty, "cannot write the output: No space left on device"},
        {{"--days", "--format", "ics", "--output", "-", "--year", "2015"},
         1,
         Stdout::Empty,
         "cannot write the output: No space left on device"},
        {{"--xlsx", "-", "--year", "2015"},
         1,
         Stdout::Empty,
         "cannot write the output: No space left on device"},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, full));
    for (const auto& [option, suffix] :
         {std::pair{"--pdf", ".pdf"}, {"--xlsx", ".xlsx"}, {"--output", ".ics"}}) {
        const std::string file = (home.Path() / "none" / "out").string() + suffix;
        std::vector<std::string> args = {option, file, "--year", "2015"};
        if (args[0] == "--output")
            args.insert(args.begin(), {"--days", "--format", "ics"});
        ExpectCase({args, 1, Stdout::Empty, "cannot write " + file + ": No such file or directory"},
                   RunProgram(PROGRAM, args, CleanRun(home.Path())));
    }
}

// Only regular files are replaced; "-" is stdout; a name that is not UTF-8 is kept byte for byte.
TEST(Program, OutputTargets) {
    const TempDir home;
    const auto fifo = home.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = home.Path().string();
    const auto dangling = home.Path() / "dangling.png";
    std::filesystem::create_symlink(home.Path() / "nowhere", dangling);
    const std::vector<Case> cases = {
        {{"--png", fifo.string()}, 1, Stdout::Empty, fifo.string() + " is not a regular file: not replaced"},
        {{"--pdf", folder}, 1, Stdout::Empty, folder + " is a directory: not replaced"},
        {{"--png", dangling.string()}, 1, Stdout::Empty, "is a symbolic link to nothing: not replaced"},
        {{"--pdf", "-", "--year", "2015"}, 0, Stdout::Pdf, ""},
        {{"--png", "-", "--year", "2015", "--size", "300x200"}, 0, Stdout::Png, ""},
        {{"--xlsx", fifo.string()}, 1, Stdout::Empty, fifo.string() + " is not a regular file: not replaced"},
        {{"--days", "--output", folder}, 1, Stdout::Empty, folder + " is a directory: not replaced"},
        {{"--days", "--format", "ics", "--output", dangling.string()},
         1,
         Stdout::Empty,
         "is a symbolic link to nothing: not replaced"},
        {{"--days", "--output", "-", "--year", "2015"}, 0, Stdout::Days, ""},
        {{"--xlsx", "-", "--year", "2015"}, 0, Stdout::Xlsx, ""},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, CleanRun(home.Path())));
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));

    // Latin-1 bytes in the name: the file appears under exactly these bytes, and replacing it keeps its mode.
    const auto latin1 = home.Path() / "calendrier-\xE9t\xE9.png";
    ExpectCase({{"--png"}, 0, Stdout::Empty, ""},
               RunProgram(PROGRAM, {"--png", latin1.string(), "--year", "2015"}, CleanRun(home.Path())));
    ASSERT_TRUE(std::filesystem::is_regular_file(latin1));
    std::filesystem::permissions(latin1,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ExpectCase({{"--png"}, 0, Stdout::Empty, ""},
               RunProgram(PROGRAM, {"--png", latin1.string(), "--year", "2016"}, CleanRun(home.Path())));
    EXPECT_EQ(std::filesystem::status(latin1).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    for (const auto& entry : std::filesystem::directory_iterator(home.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tarvelo-")) << "left behind: " << entry;
}

// A file's name is outside text: whatever it holds, each message stays one line and names it escaped.
TEST(Program, FileNamesInMessagesStayOnTheirLine) {
    const TempDir home;
    const std::string forged = "x\ntarvelo: forged";
    const std::string folder = (home.Path() / ("dir\ntarvelo: forged")).string();
    std::filesystem::create_directory(folder);
    const std::string escapedFolder = home.Path().string() + "/dir\\ntarvelo: forged";
    const std::vector<Case> cases = {
        {{"--table", "--holidays", forged}, 1, Stdout::Empty, "holiday file x\\ntarvelo: forged: no such"},
        {{"--days", "--holidays", forged}, 1, Stdout::Empty, "x\\ntarvelo: forged"},
        {{"--xlsx", folder}, 1, Stdout::Empty, escapedFolder + " is a directory: not replaced"},
        {{"--pdf", folder + "/none/\x1B[2J.pdf"}, 1, Stdout::Empty, escapedFolder + "/none/\\x1B[2J.pdf"},
        {{"--days", "--output", folder + "/none/\u2028.csv"}, 1, Stdout::Empty, "/none/\\u2028.csv"},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, CleanRun(home.Path())));
}

// Usage errors name what is wrong and exit with 2 before any work.
TEST(Program, UsageErrors) {
    const TempDir home;
    const std::vector<Case> cases = {
        {{"--pdf", "--year", "2015"}, 2, Stdout::Empty, "tarvelo: --pdf needs a file name", USAGE_LINES},
        {{"--png"}, 2, Stdout::Empty, "tarvelo: --png needs a file name", USAGE_LINES},
        {{"--table", "--holidays", "--csv"}, 2, Stdout::Empty, "--holidays needs a file name", USAGE_LINES},
        {{"--table", "--year", "--csv"}, 2, Stdout::Empty, "option --year needs a value", USAGE_LINES},
        {{"--table", "--year", "2015", "--year=2016"},
         2,
         Stdout::Empty,
         "option --year is given twice",
         USAGE_LINES},
        {{"--png", "p.png", "--size", "10x10", "--size", "20x20"},
         2,
         Stdout::Empty,
         "option --size is given twice",
         USAGE_LINES},
        {{"--table", "--csv", "--csv"}, 2, Stdout::Empty, "option --csv is given twice", USAGE_LINES},
        {{"--png", "p.png", "--size", "16384x16384", "--scale", "4"},
         2,
         Stdout::Empty,
         "over the limit",
         USAGE_LINES},
        {{"--png", "p.png", "--size", "8193x8192"}, 2, Stdout::Empty, "over the limit", USAGE_LINES},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(PROGRAM, c.args, CleanRun(home.Path())));
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

// Without a usable display the window says so in one line and exits 1, never with Qt's abort.
TEST(Program, WindowWithoutDisplay) {
    const TempDir home;
    const struct {
        std::map<std::string, std::string> env;
        std::string errLine;
    } cases[] = {
        {{}, "neither DISPLAY nor WAYLAND_DISPLAY is set; --table, --pdf and --png work without a display"},
        {{{"DISPLAY", ":97"}}, "the display :97 does not answer"},
        {{{"QT_QPA_PLATFORM", "xcb"}}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"WAYLAND_DISPLAY", "wayland-97"}, {"XDG_RUNTIME_DIR", home.Path().string()}},
         "the display wayland-97 does not answer"},
    };
    for (const auto& c : cases) {
        ProgramRunOptions options = CleanRun(home.Path());
        options.env.insert(c.env.begin(), c.env.end());
        ExpectCase({{"--year", "2015"}, 1, Stdout::Empty, c.errLine},
                   RunProgram(PROGRAM, {"--year", "2015"}, options));
    }
}

// --check --problems: only the lines with problems and the summary; an unreadable file says why.
TEST(Program, CheckProblemsOnly) {
    const TempDir home;
    const auto file = home.Write("h.txt", "# fine comment\n-01.05.2015 # Праздник\n-04.05.2015 ok\n");
    const ProgramResult run =
        RunProgram(PROGRAM, {"--check", file.string(), "--problems"}, CleanRun(home.Path()));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.empty());
    EXPECT_EQ(run.out.find("line 1:"), std::string::npos);
    EXPECT_EQ(run.out.find("line 3:"), std::string::npos);
    EXPECT_NE(run.out.find("line 2: -01.05.2015 # Праздник"), std::string::npos);
    EXPECT_NE(run.out.find("Lines: 3, with problems: 1"), std::string::npos);
    ExpectCase({{"--check"}, 2, Stdout::Empty, home.Path().string() + ": it is a directory"},
               RunProgram(PROGRAM, {"--check", home.Path().string()}, CleanRun(home.Path())));
}

// Messages, --help and the --check report follow the user's language; the C locale gives English.
TEST(Program, SpeaksTheUsersLanguage) {
    const TempDir home;
    const struct {
        std::vector<std::string> args;
        std::string lang;
        std::string out, err; // fragments
    } cases[] = {
        {{"--help"}, "C", "Usage: tarvelo", ""},
        {{"--help"}, "ru_RU.UTF-8", "Использование: tarvelo", ""},
        {{"--check", SHIPPED}, "C", "found in the file given on the command line", ""},
        {{"--check", SHIPPED}, "ru_RU.UTF-8", "найден: задан в командной строке", ""},
        {{"--check", SHIPPED}, "ru_RU.UTF-8", "Строк: ", ""},
        {{"--table", "--year", "2031"},
         "ru_RU.UTF-8",
         "",
         "Нет данных о праздниках на 2031 год: учтены только выходные"},
        {{"--bogus"}, "ru_RU.UTF-8", "", "tarvelo: неизвестный параметр --bogus"},
        {{"--bogus"}, "C", "", "tarvelo: unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path(), c.lang));
        EXPECT_NE(run.out.find(c.out), std::string::npos) << c.lang << " " << c.args[0] << "\n" << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.lang << " " << c.args[0] << "\n" << run.err;
    }
}

// Where --check found the file reads as a whole phrase in Russian, whichever folder it was.
TEST(Program, CheckSaysWhereTheFileWasFound) {
    const TempDir home;
    home.Write("data/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n-03.05.2027 перенесённый выходной день\n");
    home.Write("config/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n");
    const ProgramResult data = RunProgram(PROGRAM, {"--check"}, CleanRun(home.Path(), "ru_RU.UTF-8"));
    EXPECT_EQ(data.status, 0) << data.err;
    EXPECT_NE(data.out.find("найден: в каталоге данных пользователя ($XDG_DATA_HOME/Tarvelo)"),
              std::string::npos)
        << data.out;
    std::filesystem::remove(home.Path() / "data/Tarvelo/holidays.txt");
    const ProgramResult config = RunProgram(PROGRAM, {"--check"}, CleanRun(home.Path(), "ru_RU.UTF-8"));
    EXPECT_NE(config.out.find("найден: в каталоге настроек пользователя"), std::string::npos) << config.out;
}

// A week with Saturday or Sunday working: --check, --norm and --table say that the hours are the
// schedule's, not the legal norm; the five-day week says nothing of it.
TEST(Program, AWeekOtherThanFiveDaysIsWarnedAbout) {
    const TempDir home;
    const std::string sixDay = home.Write("six.txt", "SAT=0\nSUN=1\n-01.05.2026 x\n").string();
    const std::string sevenDay = home.Write("seven.txt", "SAT=0\nSUN=0\n-01.05.2026 x\n").string();
    const std::string fiveDay = home.Write("five.txt", "SAT=1\nSUN=1\n-01.05.2026 x\n").string();
    const std::string warning = "the hours shown are this schedule's, not the legal norm";
    const struct {
        std::vector<std::string> args;
        std::string lang;
        std::string out, err; // fragments; empty: no warning there
    } cases[] = {
        {{"--check", sixDay}, "C", "warning: Six-day week: " + warning, ""},
        {{"--check", sevenDay},
         "C",
         "warning: The weekly days off are not Saturday and Sunday: " + warning,
         ""},
        {{"--check", sixDay}, "ru_RU.UTF-8", "Шестидневная неделя: часы посчитаны по этому графику", ""},
        {{"--norm", "01.05.2026", "31.05.2026", "--holidays", sixDay},
         "C",
         "",
         "tarvelo: Six-day week: " + warning},
        {{"--table", "--year", "2026", "--holidays", sixDay}, "C", "", "tarvelo: Six-day week: " + warning},
    };
    for (const auto& c : cases) {
        const ProgramResult run = RunProgram(PROGRAM, c.args, CleanRun(home.Path(), c.lang));
        EXPECT_EQ(run.status, 0) << c.args[0] << "\n" << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << c.lang << " " << c.args[0] << "\n" << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.lang << " " << c.args[0] << "\n" << run.err;
    }
    // The six-day week counts Saturdays as working days: May 2026 has 26 days but Sundays, less 1 May.
    const ProgramResult norm =
        RunProgram(PROGRAM, {"--norm", "01.05.2026", "31.05.2026", "--csv", "--holidays", sixDay},
                   CleanRun(home.Path()));
    EXPECT_NE(norm.out.find("2026-05-01,2026-05-31,31,25,"), std::string::npos) << norm.out;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--check", fiveDay},
          {"--norm", "01.05.2026", "31.05.2026", "--holidays", fiveDay}}) {
        const ProgramResult run = RunProgram(PROGRAM, args, CleanRun(home.Path()));
        EXPECT_EQ(run.out.find("legal norm"), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find("legal norm"), std::string::npos) << run.err;
    }
}

// The libraries only the formats module needs, as the dynamic loader names them.
const std::vector<std::string> FORMAT_LIBRARIES = {"tarvelo-formats.so", "libxml2.so",    "libical.so",
                                                   "libxlsxwriter.so",   "libminizip.so", "libcrypto.so"};
// Those only the window module needs: the module and every Qt library.
const std::vector<std::string> WINDOW_LIBRARIES = {"tarvelo-window.so", "libQt6"};
// A production calendar to import.
const std::string CALENDAR = std::string(TARVELO_SOURCE_DIR) + "/tests/exchange/fixtures/calendar-2027.xml";

// The loader's trace (LD_DEBUG=files) of each command: the libraries of the formats module are loaded by
// the commands that need them, Qt and the window module by the commands that paint, and by no other.
TEST(Program, ModulesAreLoadedOnlyWhenACommandNeedsThem) {
    const TempDir home;
    ProgramRunOptions traced = CleanRun(home.Path());
    traced.env["LD_DEBUG"] = "files";
    struct Traced {
        std::vector<std::string> args;
        bool formats;
        bool paints;
    };
    const std::vector<Traced> cases = {
        {{"--table", "--year", "2015"}, false, false},
        {{"--table", "--csv", "--year", "2015"}, false, false},
        {{"--days", "--year", "2015"}, false, false},
        {{"--days", "--format", "json", "--year", "2015"}, false, false},
        {{"--norm", "01.01.2015", "31.03.2015"}, false, false},
        {{"--norm", "01.01.2015", "31.03.2015", "--csv"}, false, false},
        {{"--check"}, false, false},
        {{"--regions"}, false, false},
        {{"--roster", "2/2", "01.01.2026", "31.01.2026"}, false, false},
        {{"--help"}, false, false},
        {{"--version"}, false, false},
        {{"--days", "--format", "ics", "--year", "2015"}, true, false},
        {{"--days", "--format", "xml", "--year", "2015"}, true, false},
        {{"--xlsx", (home.Path() / "out.xlsx").string()}, true, false},
        {{"--import", CALENDAR, "--dry-run", "--replace"}, true, false}, // the shipped file holds 2027
        {{"--pdf", (home.Path() / "out.pdf").string()}, false, true},
        {{"--png", (home.Path() / "out.png").string()}, false, true},
        {{"--roster", "2/2", "01.01.2026", "31.01.2026", "--pdf", (home.Path() / "roster.pdf").string()},
         false,
         true},
    };
    for (const Traced& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const ProgramResult run = RunProgram(PROGRAM, c.args, traced);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const std::string& library : FORMAT_LIBRARIES)
            EXPECT_EQ(run.err.find(library) != std::string::npos, c.formats) << library;
        for (const std::string& library : WINDOW_LIBRARIES)
            EXPECT_EQ(run.err.find(library) != std::string::npos, c.paints) << library;
    }
}

// A copy of the program without its modules beside it: the commands that need one fail with the reason in
// one line and write nothing; the others work as ever.
TEST(Program, WithoutItsModules) {
    const TempDir home;
    const auto copy = home.Path() / "bin" / "tarvelo";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(PROGRAM, copy);
    const auto workbook = home.Path() / "out.xlsx";
    const auto pdf = home.Path() / "out.pdf";
    const std::string lib = (home.Path() / "lib").string();
    const std::string formats = "cannot load the formats module: " + lib;
    const std::string window = "cannot load the window module: " + lib;
    const std::vector<Case> cases = {
        {{"--days", "--format", "ics", "--holidays", SHIPPED}, 1, Stdout::Empty, formats},
        {{"--days", "--format", "xml", "--holidays", SHIPPED}, 1, Stdout::Empty, formats},
        {{"--xlsx", workbook.string(), "--holidays", SHIPPED}, 1, Stdout::Empty, formats},
        {{"--import", CALENDAR, "--dry-run"}, 1, Stdout::Empty, formats},
        {{"--pdf", pdf.string(), "--holidays", SHIPPED}, 1, Stdout::Empty, window},
        {{"--png", "-", "--holidays", SHIPPED}, 1, Stdout::Empty, window},
        {{"--year", "2015", "--holidays", SHIPPED}, 1, Stdout::Empty, window},
        {{"--days", "--year", "2015", "--holidays", SHIPPED}, 0, Stdout::Days, ""},
        {{"--table", "--csv", "--year", "2015", "--holidays", SHIPPED}, 0, Stdout::Csv, ""},
    };
    for (const Case& c : cases)
        ExpectCase(c, RunProgram(copy, c.args, CleanRun(home.Path())));
    EXPECT_FALSE(std::filesystem::exists(workbook));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data"));
}

// The XML calendar names the six-day week it was counted for, and the import, whose holiday files hold the
// five-day week, refuses it in one line; the five-day export of the same year goes in.
TEST(Program, TheSixDayXmlCalendarIsNeverImportedIntoAHolidayFile) {
    const TempDir home;
    const std::filesystem::path target = home.Write("holidays.txt", "SAT=1\nSUN=1\n");
    for (const std::string week : {"5", "6"}) {
        SCOPED_TRACE(week);
        const ProgramResult exported = RunProgram(
            PROGRAM, {"--days", "--format", "xml", "--year", "2026", "--week", week, "--holidays", SHIPPED},
            CleanRun(home.Path()));
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out.find(" week=\"6\"") != std::string::npos, week == "6") << exported.out;
        const std::filesystem::path calendar = home.Write("calendar-" + week + ".xml", exported.out);
        const ProgramResult imported =
            RunProgram(PROGRAM, {"--import", calendar.string(), "--into", target.string(), "--dry-run"},
                       CleanRun(home.Path()));
        if (week == "5") {
            EXPECT_EQ(imported.status, 0) << imported.err;
            continue;
        }
        EXPECT_EQ(imported.status, 1);
        EXPECT_EQ(imported.out, "");
        EXPECT_EQ(imported.err,
                  "tarvelo: " + calendar.string() +
                      ":2: the calendar of 2026 is counted for the six-day week; a holiday file "
                      "holds the five-day week's days\n");
    }
}

} // namespace
