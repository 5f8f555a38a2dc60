#include "data/Placeholders.h"

#include <gtest/gtest.h>

namespace {

TEST(Placeholders, FillsOnlyNumberedPlacesThatHaveAnArgument) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"", {"a"}, ""},
        {"перенос (с {1})", {"01.05"}, "перенос (с 01.05)"},
        {"{2}{1}", {"a", "b"}, "ba"},
        // An argument is never read as a pattern again.
        {"{1} {2}", {"{2}", "b"}, "{2} b"},
        {"{9}", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"{10}", {"a"}, "a0}"},
        {"{1", {"a"}, "{1"},
        {"{{1}}", {"a"}, "{a}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.pattern, c.args), c.expected) << c.pattern;
}

} // namespace
