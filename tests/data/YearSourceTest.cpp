#include "data/YearSource.h"

#include "data/CalendarDoc.h"
#include "data/HolidayFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct SourceCase {
    std::string_view line;
    std::optional<int> year; // none: not a source line
    std::u16string_view text;
};

TEST(YearSource, WhichCommentLinesNameASource) {
    const SourceCase cases[] = {
        {"# 2026: Постановление Правительства РФ от 24.09.2025 № 1466", 2026,
         u"Постановление Правительства РФ от 24.09.2025 № 1466"},
        {"#2027:decree  \t", 2027, u"decree"},
        {"#\t2015 : open data", 2015, u"open data"},
        {"# 2026 год: text", std::nullopt, {}}, // a word between the year and the colon
        {"# 2026:   ", std::nullopt, {}},       // nothing after the colon
        {"# 226: text", std::nullopt, {}},      // three digits
        {"# 20265: text", std::nullopt, {}},    // five digits
        {"# 1961: text", std::nullopt, {}},     // a year the file does not accept
        {" # 2026: text", std::nullopt, {}},    // "#" not first
        {"# Производственный календарь, 2010–2026 годы.", std::nullopt, {}},
        {"-01.01.2026 # 2026: text", std::nullopt, {}},
    };
    for (const SourceCase& c : cases) {
        const auto source = ParseYearSourceLine(c.line);
        ASSERT_EQ(source.has_value(), c.year.has_value()) << c.line;
        if (!source)
            continue;
        EXPECT_EQ(source->year, *c.year) << c.line;
        EXPECT_EQ(source->text, c.text) << c.line;
    }
}

TEST(YearSource, TheWindows1251LineIsDecodedAsTheFileIs) {
    const auto source = ParseYearSourceLine("# 2026: \xCF\xEE\xF1\xF2\xE0\xED\xEE\xE2\xEB\xE5\xED\xE8\xE5");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->text, u"Постановление");
}

TEST(YearSource, TheDocumentKeepsTheFirstSourceOfEachYearAndForgetsThemOnReload) {
    const TempDir dir;
    const auto first = dir.Write("first.txt", "# 2026: decree A\n-01.01.2026 x\n# 2026: decree B\n"
                                              "# 2025: data set\n-01.01.2025 x\n");
    DocumentSetup setup;
    setup.holidayFile = first;
    setup.currentYear = 2026;
    CCalendarDoc doc(setup);
    ASSERT_NE(doc.YearSourceOf(2026), nullptr);
    EXPECT_EQ(*doc.YearSourceOf(2026), u"decree A");
    EXPECT_EQ(*doc.YearSourceOf(2025), u"data set");
    EXPECT_EQ(doc.YearSourceOf(2024), nullptr);

    doc.ReloadHolidays(dir.Write("second.txt", "-01.01.2026 x\n"), 2026);
    EXPECT_EQ(doc.YearSourceOf(2026), nullptr);
}

TEST(YearSource, AFileThatCannotBeReadLeavesTheSourcesAsTheyWere) {
    YearSourceList sources = {{2026, u"kept"}};
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    const TempDir dir;
    LoadHolidays(dir.Path() / "missing.txt", list, kinds, &sources);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].text, u"kept");
}

} // namespace
