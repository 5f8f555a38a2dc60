#include "data/Translate.h"

#include <gtest/gtest.h>

namespace {

// Without a catalogue the English key comes back, with its places filled as every fixed pattern is.
TEST(TranslateTest, FillsNumberedPlaces) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", {}, "plain"},
        {"{1} and {2}", {"a", "b"}, "a and b"},
        {"{2} before {1}", {"a", "b"}, "b before a"},
        {"{1}{1}", {"x"}, "xx"},
        {"{3} stays when missing", {"a"}, "{3} stays when missing"},
        {"{x} {0} {", {"a"}, "{x} {0} {"},
        {"", {"a"}, ""},
        {"перенос (с {1})", {"01.05"}, "перенос (с 01.05)"},
        // An argument is never read as a pattern again.
        {"{1} {2}", {"{2}", "b"}, "{2} b"},
        {"{9}", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"{10}", {"a"}, "{10}"}, // one digit only
        {"{1", {"a"}, "{1"},
        {"{{1}}", {"a"}, "{a}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrArgs(c.pattern, c.args), c.expected) << c.pattern;
}

} // namespace
