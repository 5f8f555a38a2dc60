#include "data/DateText.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char* text;
    std::optional<CivilDate> date;
    DateTextError error;
};

TEST(DateText, ParsesBothFormsAndRefusesTheRest) {
    const DateCase cases[] = {
        {"15.03.2026", CivilDate{2026, 3, 15}, DateTextError::None},
        {"2026-03-15", CivilDate{2026, 3, 15}, DateTextError::None},
        {"29.02.2024", CivilDate{2024, 2, 29}, DateTextError::None},
        {"01.01.1900", CivilDate{1900, 1, 1}, DateTextError::None},
        {"3000-12-31", CivilDate{3000, 12, 31}, DateTextError::None},
        {"29.02.2026", std::nullopt, DateTextError::NoSuchDay},
        {"31.04.2026", std::nullopt, DateTextError::NoSuchDay},
        {"2026-13-01", std::nullopt, DateTextError::NoSuchDay},
        {"00.01.2026", std::nullopt, DateTextError::NoSuchDay},
        {"29.02.1900", std::nullopt, DateTextError::NoSuchDay},
        {"31.12.1899", std::nullopt, DateTextError::OutOfRange},
        {"3001-01-01", std::nullopt, DateTextError::OutOfRange},
        {"", std::nullopt, DateTextError::Format},
        {"1.3.2026", std::nullopt, DateTextError::Format},
        {"15.03.26", std::nullopt, DateTextError::Format},
        {"15/03/2026", std::nullopt, DateTextError::Format},
        {"2026-03-15 ", std::nullopt, DateTextError::Format},
        {"+5.03.2026", std::nullopt, DateTextError::Format},
        {"2026.03.15", std::nullopt, DateTextError::Format},
        {"15.03-2026", std::nullopt, DateTextError::Format},
        {"１5.03.2026", std::nullopt, DateTextError::Format},
    };
    for (const DateCase& c : cases) {
        const ParsedDate parsed = ParseDate(c.text);
        EXPECT_EQ(parsed.date, c.date) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

TEST(DateText, ParsesRangesOfMixedFormsAndSingleDaysAndRefusesReversedOnes) {
    const ParsedDateRange mixed = ParseDateRange("01.07.2026..2026-07-14");
    ASSERT_TRUE(mixed.range);
    EXPECT_EQ(mixed.range->from, (CivilDate{2026, 7, 1}));
    EXPECT_EQ(mixed.range->to, (CivilDate{2026, 7, 14}));
    EXPECT_TRUE(ParseDateRange("14.07.2026..14.07.2026").range);
    // One date is the range of that day, in either form.
    for (const char* day : {"16.02.2027", "2027-02-16"}) {
        const ParsedDateRange single = ParseDateRange(day);
        ASSERT_TRUE(single.range) << day;
        EXPECT_EQ(single.range->from, (CivilDate{2027, 2, 16}));
        EXPECT_EQ(single.range->to, (CivilDate{2027, 2, 16}));
    }

    const std::pair<const char*, DateTextError> bad[] = {
        {"14.07.2026..01.07.2026", DateTextError::Reversed},
        {"14.7.2026", DateTextError::Format},
        {"14.07.2026...15.07.2026", DateTextError::Format},
        {"..15.07.2026", DateTextError::Format},
        {"31.06.2026..01.07.2026", DateTextError::NoSuchDay},
        {"01.07.2026..", DateTextError::Format},
        {"29.02.2027", DateTextError::NoSuchDay},
        {"", DateTextError::Format},
    };
    for (const auto& [text, error] : bad) {
        const ParsedDateRange parsed = ParseDateRange(text);
        EXPECT_FALSE(parsed.range) << text;
        EXPECT_EQ(parsed.error, error) << text;
    }
}

TEST(DateText, FormatsBothForms) {
    EXPECT_EQ(IsoDateText({1900, 1, 5}), "1900-01-05");
    EXPECT_EQ(DottedDateText({2026, 3, 15}), "15.03.2026");
    // A file's line may name any number: every field is written whole, never cut.
    EXPECT_EQ(DottedDateText({-2147483647 - 1, 99, -1}), "-1.99.-2147483648");
    EXPECT_EQ(IsoDateText({12345, 1, 2}), "12345-01-02");
    EXPECT_EQ(DottedDayMonthText(4, 1), "04.01");
    EXPECT_FALSE(DateTextErrorText(DateTextError::NoSuchDay).empty());
}

} // namespace
