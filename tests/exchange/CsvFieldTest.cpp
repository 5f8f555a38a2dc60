#include "exchange/CsvField.h"

#include <gtest/gtest.h>
#include <utility>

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

// Text that a spreadsheet would run as a formula gets a leading "'"; anything else is as CsvField.
TEST(CsvField, FreeTextIsNeverAFormula) {
    const std::pair<const char*, const char*> cases[] = {
        {"=SUM(A1:A2)", "'=SUM(A1:A2)"},
        {"+7 495", "'+7 495"},
        {"-2", "'-2"},
        {"@cmd", "'@cmd"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"=a,b", "\"'=a,b\""},
        {"a=b", "a=b"},
        {" =1", " =1"},
        {"", ""},
        {"Новый год", "Новый год"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(CsvTextField(text), field) << text;
}

} // namespace
