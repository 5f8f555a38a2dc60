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

// The line limit may cut a character in two: a line that is UTF-8 but for the pieces at its cuts stays UTF-8,
// each piece one replacement mark; without a cut there, or in a Windows-1251 line, nothing changes.
TEST(TextDecoding, ACharacterSplitAtACutIsOneReplacementMark) {
    const std::string cp1251 = "\xC4\xE5\xED\xFC \xC4"; // "День Д" in Windows-1251, "Д" a lead byte in UTF-8
    // The UTF-8 bytes of "День" and a lone lead byte read as Windows-1251.
    const std::u16string MOJIBAKE = u"-01.01.2026 \u0420\u201D\u0420\u00B5\u0420\u0405\u0421\u040A \u0420";
    const struct {
        const char* name;
        std::string line;
        LineCuts cuts;
        std::u16string text;
    } cases[] = {
        {"two-byte letter cut", "-01.01.2026 День \xD0", {false, true}, u"-01.01.2026 День \uFFFD"},
        {"emoji cut after two bytes", "x \xF0\x9F", {false, true}, u"x \uFFFD"},
        {"emoji cut after three bytes", "x \xF0\x9F\x93", {false, true}, u"x \uFFFD"},
        {"the rest of a cut letter", "\x94ень", {true, false}, u"\uFFFDень"},
        {"the rest of a cut emoji", "\x93\x85 x", {true, false}, u"\uFFFD x"},
        {"both ends", "\x85 день \xD0", {true, true}, u"\uFFFD день \uFFFD"},
        {"no cut there", "-01.01.2026 День \xD0", {}, MOJIBAKE},
        {"a cut at the other end", "-01.01.2026 День \xD0", {true, false}, MOJIBAKE},
        {"Windows-1251 cut", cp1251, {true, true}, u"День Д"},
        {"whole characters", "День", {true, true}, u"День"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeLinePart(c.line, c.line, c.cuts), c.text) << c.name;
    // A part of the line gets the marks only of the pieces it holds.
    const std::string line = "-01.01.2026 День \xD0";
    EXPECT_EQ(DecodeLinePart(line, std::string_view(line).substr(12), {false, true}), u"День \uFFFD");
    EXPECT_EQ(DecodeLinePart(line, std::string_view(line).substr(0, 11), {false, true}), u"-01.01.2026");
}

TEST(TextDecoding, RoundTripsThroughUtf8) {
    const std::string text = "Новый год \xF0\x9F\x93\x85";
    EXPECT_EQ(ToUtf8(DecodeUtf8(text)), text);
}

} // namespace
