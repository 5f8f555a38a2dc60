#include "data/WholeNumber.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(WholeNumber, TakesTheWholeTextOrNothing) {
    struct Case {
        std::string_view text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"2026", 2026},
        {"007", 7},
        {"-40", -40},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"4.0", std::nullopt},
        {std::string_view("12\0", 3), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(WholeNumber, DigitsTakeNoSign) {
    struct Case {
        std::string_view text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"2026", 2026},      {"0007", 7},           {"-40", std::nullopt},
        {"", std::nullopt},  {"12a", std::nullopt}, {"99999999999", std::nullopt},
        {"٣", std::nullopt}, // not ASCII
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDigits(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
