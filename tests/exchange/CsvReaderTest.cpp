#include "exchange/CsvReader.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(CsvReader, QuotedFieldsAsTheStandardHasThem) {
    const CsvDocument csv = ReadCsv("\"a,b\",plain,\"say \"\"hi\"\"\"\r\n"
                                    "\"two\nlines\",,\"\"\n"
                                    "last,row");
    ASSERT_FALSE(csv.error);
    ASSERT_EQ(csv.records.size(), 3u);
    EXPECT_EQ(csv.records[0].fields, (Fields{"a,b", "plain", "say \"hi\""}));
    EXPECT_EQ(csv.records[1].fields, (Fields{"two\nlines", "", ""}));
    EXPECT_EQ(csv.records[2].fields, (Fields{"last", "row"}));
    // A record starts where its first field does: the line break inside a quote counts.
    EXPECT_EQ(csv.records[0].line, 1u);
    EXPECT_EQ(csv.records[1].line, 2u);
    EXPECT_EQ(csv.records[2].line, 4u);
}

TEST(CsvReader, MalformedQuotingNamesTheLine) {
    const struct {
        const char* name;
        const char* text;
        std::uint64_t line;
    } cases[] = {
        {"unclosed quote", "a,b\n\"open,c\nd\n", 2},
        {"text after the closing quote", "a\n\"x\"y,z\n", 2},
        {"quote inside an unquoted field", "a\nb\"c\n", 2},
    };
    for (const auto& c : cases) {
        const CsvDocument csv = ReadCsv(c.text);
        ASSERT_TRUE(csv.error) << c.name;
        EXPECT_EQ(csv.error->line, c.line) << c.name;
        EXPECT_FALSE(csv.error->message.empty()) << c.name;
    }
}

} // namespace
