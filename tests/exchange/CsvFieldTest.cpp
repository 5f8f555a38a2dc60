#include "exchange/CsvField.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* text;
        char separator;
        const char* field;
    };
    const Case cases[] = {
        {"plain", ',', "plain"},
        {"", ',', ""},
        {"a,b", ',', "\"a,b\""},
        {"a,b", ';', "a,b"},
        {"a;b", ';', "\"a;b\""},
        {"tab\there", '\t', "\"tab\there\""},
        {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"line\nbreak", ',', "\"line\nbreak\""},
        {"cr\r", ';', "\"cr\r\""},
        {"Праздник, день", ',', "\"Праздник, день\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.text, c.separator), c.field) << c.text;
}

} // namespace
