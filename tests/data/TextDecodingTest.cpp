#include "data/TextDecoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextDecoding, ValidUtf8IsDecodedAsUtf8) {
    const std::string line = "-09.05.2015 День Победы";
    EXPECT_TRUE(IsValidUtf8(line));
    EXPECT_EQ(DecodeLinePart(line, line), u"-09.05.2015 День Победы");
}

TEST(TextDecoding, InvalidUtf8IsDecodedAsWindows1251) {
    const std::string line = "-09.05.2015 \xC4\xE5\xED\xFC"; // "День" in Windows-1251
    EXPECT_FALSE(IsValidUtf8(line));
    EXPECT_EQ(DecodeLinePart(line, line.substr(12)), u"День");
    EXPECT_EQ(DecodeWindows1251("\xA8\xB8\x98"), u"Ёё\uFFFD");
}

TEST(TextDecoding, RejectsOverlongSurrogateAndTruncatedSequences) {
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(IsValidUtf8("\xD0"));
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x93\x85"));
}

TEST(TextDecoding, RoundTripsThroughUtf8) {
    const std::string text = "Новый год \xF0\x9F\x93\x85";
    EXPECT_EQ(ToUtf8(DecodeUtf8(text)), text);
}

} // namespace
