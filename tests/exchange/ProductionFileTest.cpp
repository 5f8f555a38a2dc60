#include "exchange/ProductionFile.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Text the importer cannot take is named for what it is, so the user knows how to save it.
TEST(ProductionFile, NamesWhatTheBytesAre) {
    const struct {
        const char* name;
        std::string bytes;
        std::uint64_t line;
        const char* says;
    } cases[] = {
        {"empty", "", 0, "empty"},
        {"UTF-16 with its mark", "\xFF\xFE<\0c\0a\0l\0"s, 0, "UTF-16"},
        {"UTF-16 big-endian without a mark", "\0<\0c\0a\0l"s, 0, "UTF-16"},
        {"Windows-1251 data set", "\"\xC3\xEE\xE4/\xCC\xE5\xF1\xFF\xF6\",\"\xDF\xED\xE2\xE0\xF0\xFC\"\n", 1,
         "Windows-1251"},
        {"binary",
         "text\n\x7F"
         "ELF\0\1"s,
         2, "binary"},
        {"neither format", "year,month\n", 1, "neither"},
    };
    for (const auto& c : cases) {
        const ImportResult result = ReadProductionBytes(c.bytes);
        ASSERT_TRUE(result.problem) << c.name;
        EXPECT_EQ(result.problem->line, c.line) << c.name;
        EXPECT_NE(result.problem->message.find(c.says), std::string::npos)
            << c.name << ": " << result.problem->message;
    }
}

} // namespace
