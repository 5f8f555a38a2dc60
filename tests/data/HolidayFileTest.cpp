#include "data/HolidayFile.h"

#include "support/CaseName.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Loaded {
    HolidayFileStatus result;
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
};

Loaded LoadBytes(std::string_view bytes) {
    const TempDir dir;
    Loaded loaded;
    loaded.result = LoadHolidays(dir.Write("holidays.txt", bytes), loaded.list, loaded.kinds);
    return loaded;
}

TEST(LoadHolidays, WeekdayLinesOnlyGiveSixDayWeek) {
    const Loaded loaded = LoadBytes("SAT=0\nSUN=1\n");
    EXPECT_EQ(loaded.result.state, HolidayFileState::Read);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_EQ(loaded.kinds, (WeekdayKinds{1, 0, 0, 0, 0, 0, 0}));
}

TEST(LoadHolidays, LaterWeekdayLineOverwrites) {
    EXPECT_EQ(LoadBytes("SUN=1\nSUN=2\n").kinds[0], 2);
}

TEST(LoadHolidays, DuplicateKeepsFirstDescriptionAndDifferentKindsAreKept) {
    const Loaded loaded = LoadBytes("-01.01.2015\n-01.01.2015 New Year\n-04.11.2015\n+04.11.2015\n");
    ASSERT_EQ(loaded.list.size(), 3u);
    EXPECT_EQ(loaded.list[2].day, 1);
    EXPECT_EQ(loaded.list[2].text, u"");
}

// The packed date would make every record before 1980 of one kind a duplicate of the first; the full
// date keeps them apart, and 2108 no longer collides with 1980.
TEST(LoadHolidays, DuplicateTestUsesFullDateNotPackedDate) {
    const Loaded loaded = LoadBytes("+03.01.1975\n+05.05.1978\n-03.01.1975\n-01.01.1980\n-01.01.2108\n");
    ASSERT_EQ(loaded.list.size(), 5u);
    EXPECT_EQ(loaded.list[0].year, 2108);
    EXPECT_EQ(loaded.list[0].date.Value(), 33); // the record keeps its packed field
    EXPECT_EQ(loaded.list[4].year, 1975);
}

TEST(LoadHolidays, SortsLatestFirstByFullDate) {
    const Loaded loaded = LoadBytes("-01.01.2015\n-09.05.2015\n-31.12.2199\n-15.06.1962\n");
    ASSERT_EQ(loaded.list.size(), 4u);
    EXPECT_EQ(loaded.list[0].year, 2199);
    EXPECT_EQ(loaded.list[1].month, 5);
    EXPECT_EQ(loaded.list[2].month, 1);
    EXPECT_EQ(loaded.list[3].year, 1962);
}

TEST(LoadHolidays, KeepsDescriptionsInEitherEncoding) {
    const Loaded loaded =
        LoadBytes("-09.05.2015 День Победы\r\n-01.05.2015 \xCF\xF0\xE0\xE7\xE4\xED\xE8\xEA\r\n");
    ASSERT_EQ(loaded.list.size(), 2u);
    EXPECT_EQ(loaded.list[0].text, u"День Победы");
    EXPECT_EQ(loaded.list[1].text, u"Праздник");
}

TEST(LoadHolidays, EveryLineACommentKeepsDefaults) {
    const Loaded loaded = LoadBytes("# SAT=0\n-01.01.2015 #\n");
    EXPECT_EQ(loaded.result.state, HolidayFileState::Read);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_EQ(loaded.kinds, DEFAULT_WEEKDAY_KINDS);
}

struct EndingCase {
    const char* name;
    const char* separator;
};

class LineEndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(LineEndingTest, ReadsEveryRecord) {
    const std::string sep = GetParam().separator;
    const Loaded loaded =
        LoadBytes("SAT=0" + sep + "-01.01.2015 a" + sep + "+03.01.2015" + sep + "!30.04.2015");
    EXPECT_EQ(loaded.list.size(), 3u);
    EXPECT_EQ(loaded.kinds[6], 0);
}

INSTANTIATE_TEST_SUITE_P(LoadHolidays, LineEndingTest,
                         testing::Values(EndingCase{"Lf", "\n"}, EndingCase{"CrLf", "\r\n"},
                                         EndingCase{"Cr", "\r"}),
                         CaseName());

TEST(LoadHolidays, NulBytesLoseNoUsableLine) {
    const char raw[] = "\0\0\n-01.01.2015 a\0b\n\0-02.01.2015\n+03.01.2015\0";
    const std::string bytes(raw, sizeof raw - 1);
    const Loaded loaded = LoadBytes(bytes);
    ASSERT_EQ(loaded.list.size(), 2u);
    EXPECT_EQ(loaded.list[1].text, u"a");
}

TEST(LoadHolidays, LineOver1024BytesIsReadAsTwoLines) {
    // The second part starts after byte 1025 and is a dated line of its own.
    std::string bytes = "-01.01.2015 " + std::string(1012, 'x') + "?" + "-02.01.2015 tail";
    ASSERT_EQ(bytes.find('?'), 1024u);
    const Loaded loaded = LoadBytes(bytes);
    ASSERT_EQ(loaded.list.size(), 2u);
    EXPECT_EQ(loaded.list[0].text, u"tail");
    EXPECT_EQ(loaded.list[1].text.size(), 1012u);
}

// The limit falls inside a two-byte letter: the description stays UTF-8, the cut letter one replacement mark.
TEST(LoadHolidays, ALetterCutByTheLimitIsOneReplacementMark) {
    std::string bytes = "-01.01.2015 a";
    for (int i = 0; i < 506; ++i)
        bytes += "ж";
    ASSERT_EQ(bytes.size(), 1025u); // byte 1024 begins the last letter, byte 1025 is dropped
    const Loaded loaded = LoadBytes(bytes + "\n");
    ASSERT_EQ(loaded.list.size(), 1u);
    std::u16string expected = u"a";
    for (int i = 0; i < 505; ++i)
        expected += u'ж';
    EXPECT_EQ(loaded.list[0].text, expected + u'\uFFFD');
}

TEST(LoadHolidays, BinaryGarbageNeverCrashes) {
    std::mt19937 random(12345);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    const Loaded loaded = LoadBytes(bytes);
    EXPECT_EQ(loaded.result.state, HolidayFileState::Read);
    for (const HolidayRecord& r : loaded.list) {
        EXPECT_GE(r.year, 1962);
        EXPECT_LE(r.year, 2199);
    }
}

TEST(LoadHolidays, EmptyFileIsReadAndChangesNothing) {
    Loaded loaded = LoadBytes("");
    EXPECT_EQ(loaded.result.state, HolidayFileState::Read);
    EXPECT_TRUE(loaded.list.empty());
    EXPECT_EQ(loaded.kinds, DEFAULT_WEEKDAY_KINDS);
}

// Each way a file can fail to be read is told apart, and none of them changes the list or the weekdays.
TEST(LoadHolidays, UnreadableFilesSayWhyAndChangeNothing) {
    const TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0); // also: a FIFO is not waited for
    const auto locked = dir.Write("locked.txt", "SAT=0\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const struct {
        std::filesystem::path path;
        HolidayFileProblem problem;
    } cases[] = {
        {dir.Path() / "missing.txt", HolidayFileProblem::Missing},
        {dir.Path() / "folder", HolidayFileProblem::Directory},
        {dir.Path() / "fifo", HolidayFileProblem::NotRegularFile},
        {dir.Path() / "missing.txt" / "below", HolidayFileProblem::Missing},
        {dir.Write("le.txt", std::string("S\0A\0T\0=\0"
                                         "0\0\n\0",
                                         12)),
         HolidayFileProblem::Utf16},
        {dir.Write("be.txt", std::string("\0S\0A\0T", 6)), HolidayFileProblem::Utf16},
        {dir.Write("bom.txt", "\xFF\xFE"), HolidayFileProblem::Utf16},
        {locked, HolidayFileProblem::PermissionDenied},
    };
    for (const auto& c : cases) {
        if (c.problem == HolidayFileProblem::PermissionDenied && ::geteuid() == 0)
            continue; // root reads any file
        HolidayList list;
        WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
        const HolidayFileStatus status = LoadHolidays(c.path, list, kinds);
        EXPECT_EQ(status.state, HolidayFileState::Unreadable) << c.path;
        EXPECT_EQ(status.problem, c.problem) << c.path;
        EXPECT_EQ(status.path, c.path);
        EXPECT_FALSE(DescribeProblem(status).empty());
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(kinds, DEFAULT_WEEKDAY_KINDS);
    }
}

// A 200 MB file is streamed: its records are all read, and memory holds the records, not the file.
TEST(LoadHolidays, HugeFileIsReadCompletely) {
    const TempDir dir;
    const auto path = dir.Path() / "holidays.txt";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string filler = "# " + std::string(1000, '.') + "\n";
        for (int i = 0; i < 200 * 1024; ++i)
            out << filler;
        out << "-09.05.2015 last line\n";
    }
    ASSERT_GT(std::filesystem::file_size(path), 200u * 1000u * 1000u);
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ASSERT_EQ(LoadHolidays(path, list, kinds).state, HolidayFileState::Read);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, u"last line");
}

// Bytes fed in any chunking give the same list as a single read.
TEST(HolidayFileReader, ChunkingDoesNotChangeTheResult) {
    std::string bytes = "SAT=0\r\n";
    for (int i = 1; i <= 28; ++i)
        bytes += "-" + std::to_string(i) + ".02.2015 день " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    HolidayList whole;
    WeekdayKinds wholeKinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(bytes, whole, wholeKinds);
    for (const std::size_t chunk : {1u, 5u, 64u}) {
        HolidayList list;
        WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
        HolidayFileReader reader(list, kinds);
        for (std::size_t i = 0; i < bytes.size(); i += chunk)
            reader.Feed(std::string_view(bytes).substr(i, chunk));
        reader.Finish();
        ASSERT_EQ(list.size(), whole.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i].text, whole[i].text);
        EXPECT_EQ(kinds, wholeKinds);
    }
}

} // namespace

namespace {

// The list is sorted by date; each record keeps its place in the file for showing descriptions in order.
TEST(LoadHolidays, RecordsKeepTheirOrderInTheFile) {
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays("!20.02.2016 second\n-01.01.2015 first\n+20.02.2016 third\n", list, kinds);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].text, u"third"); // same date: "+" sorts before "!"
    EXPECT_EQ(list[0].sequence, 2u);
    EXPECT_EQ(list[1].sequence, 0u);
    EXPECT_EQ(list[2].sequence, 1u);
}

} // namespace
