#include "data/YearSource.h"

#include "data/CalendarDoc.h"
#include "data/HolidayFile.h"
#include "support/ShippedCalendar.h"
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

YearSourceList ShippedSources(const std::filesystem::path& path) {
    YearSourceList sources;
    HolidayList list;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    EXPECT_EQ(LoadHolidays(path, list, kinds, &sources).state, HolidayFileState::Read) << path;
    return sources;
}

// Each shipped federal year names the Government's decree on the transfer of days off first, as an accountant
// cites it; the open-data line the days were taken from follows and is not the one quoted.
TEST(YearSource, EachShippedFederalYearNamesItsDecree) {
    const struct {
        int year;
        std::u16string_view decree;
    } years[] = {
        {2010, u"постановление Правительства РФ от 31.10.2009 № 869 «О переносе выходных дней в 2010 году»"},
        {2011, u"постановление Правительства РФ от 05.08.2010 № 600 «О переносе выходных дней в 2011 году»"},
        {2012, u"постановление Правительства РФ от 20.07.2011 № 581 «О переносе выходных дней в 2012 году»"},
        {2013, u"постановление Правительства РФ от 15.10.2012 № 1048 «О переносе выходных дней в 2013 году»"},
        {2014, u"постановление Правительства РФ от 28.05.2013 № 444 «О переносе выходных дней в 2014 году»"},
        {2015, u"постановление Правительства РФ от 27.08.2014 № 860 «О переносе выходных дней в 2015 году»"},
        {2016, u"постановление Правительства РФ от 24.09.2015 № 1017 «О переносе выходных дней в 2016 году»"},
        {2017, u"постановление Правительства РФ от 04.08.2016 № 756 «О переносе выходных дней в 2017 году»"},
        {2018, u"постановление Правительства РФ от 14.10.2017 № 1250 «О переносе выходных дней в 2018 году»"},
        {2019, u"постановление Правительства РФ от 01.10.2018 № 1163 «О переносе выходных дней в 2019 году»"},
        {2020, u"постановление Правительства РФ от 10.07.2019 № 875 «О переносе выходных дней в 2020 году»"},
        {2021, u"постановление Правительства РФ от 10.10.2020 № 1648 «О переносе выходных дней в 2021 году»"},
        {2022, u"постановление Правительства РФ от 16.09.2021 № 1564 «О переносе выходных дней в 2022 году»"},
        {2023, u"постановление Правительства РФ от 29.08.2022 № 1505 «О переносе выходных дней в 2023 году»"},
        {2024, u"постановление Правительства РФ от 10.08.2023 № 1314 «О переносе выходных дней в 2024 году»"},
        {2025, u"постановление Правительства РФ от 04.10.2024 № 1335 «О переносе выходных дней в 2025 году»"},
        {2026, u"постановление Правительства РФ от 24.09.2025 № 1466 «О переносе выходных дней в 2026 году»"},
        {2027, u"постановление Правительства РФ от 17.09.2026 № 1187 «О переносе выходных дней в 2027 году»"},
    };
    const YearSourceList sources = ShippedSources(ShippedHolidayFile());
    for (const auto& y : years) {
        const std::u16string* source = FindYearSource(sources, y.year);
        ASSERT_NE(source, nullptr) << y.year;
        EXPECT_TRUE(source->starts_with(y.decree)) << y.year;
    }
}

// The republics' years name the head's decree or the government's resolution; 2027, before them, names the
// law's fixed days and the days still waiting for the year's act.
TEST(YearSource, EachShippedRegionYearNamesItsAct) {
    const struct {
        const char* code;
        std::u16string_view act;     // how 2022..2026 begin
        std::u16string_view waiting; // in 2027's line
    } regions[] = {
        {"RU-TA", u"указ", u"ждут указа Раиса РТ на 2027 год: Ураза-байрам, Курбан-байрам"},
        {"RU-BA", u"постановление Правительства РБ от",
         u"ждут постановления Правительства РБ на 2027 год: Ураза-байрам, Курбан-байрам"},
    };
    for (const auto& r : regions) {
        const YearSourceList sources =
            ShippedSources(std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "regions" /
                           (std::string(r.code) + ".txt"));
        for (int year = 2022; year <= 2026; ++year) {
            const std::u16string* source = FindYearSource(sources, year);
            ASSERT_NE(source, nullptr) << r.code << ' ' << year;
            EXPECT_TRUE(source->starts_with(r.act)) << r.code << ' ' << year;
        }
        const std::u16string* next = FindYearSource(sources, 2027);
        ASSERT_NE(next, nullptr) << r.code;
        EXPECT_NE(next->find(r.waiting), std::u16string::npos) << r.code;
    }
}

} // namespace
