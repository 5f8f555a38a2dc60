#include "data/MessageText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(MessageText, EscapesWhatCouldForgeALineOrDriveTheTerminal) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"01.01.2026", "01.01.2026"},
        {"Новый год", "Новый год"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"01.01.2026\ntarvelo: forged", "01.01.2026\\ntarvelo: forged"},
        {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        {"nul\0here"s, "nul\\x00here"},
        {"del\x7f", "del\\x7F"},
        {"c1\xc2\x85next", "c1\\u0085next"},                    // NEL, a line break to some terminals
        {"ls\xe2\x80\xa8ps\xe2\x80\xa9", "ls\\u2028ps\\u2029"}, // line and paragraph separators
        {"\xe2\x80\xae"
         "evil",
         "\\u202Eevil"}, // right-to-left override
        {"\xe2\x81\xa6"
         "x\xe2\x81\xa9",
         "\\u2066x\\u2069"}, // isolates
        {"\xef\xbb\xbf"
         "bom",
         "\\uFEFFbom"}, // invisible
        {"cp1251 \xcd\xee\xe2\xfb\xe9", "cp1251 \\xCD\\xEE\\xE2\\xFB\\xE9"},
        {"cut \xd0", "cut \\xD0"}, // a character cut short
        {"\xc0\xaf"
         " overlong",
         "\\xC0\\xAF overlong"}, // an overlong slash
        {"\xed\xa0\x80 surrogate", "\\xED\\xA0\\x80 surrogate"},
        {"\xf4\x90\x80\x80 past", "\\xF4\\x90\\x80\\x80 past"}, // past U+10FFFF
        {"emoji 😀 stays", "emoji 😀 stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageText(c.in), c.out) << c.out;
}

TEST(MessageText, CutsLongTextOnACharacterBoundary) {
    const struct {
        std::string in;
        std::size_t limit;
        std::string out;
    } cases[] = {
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcdef…"},
        {"ааааа", 5, "аа…"},  // two-byte letters are never split
        {"ab\ncd", 3, "ab…"}, // nor an escape
        {std::string(100000, '\n'), 10, "\\n\\n\\n\\n\\n…"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageText(c.in, c.limit), c.out) << c.out;
    EXPECT_LE(MessageText(std::string(1 << 20, 'x')).size(), MESSAGE_TEXT_LIMIT + 3);
}

TEST(MessageText, LibraryMessagesKeepTheirFirstLineOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Input is not proper UTF-8, indicate encoding !\nBytes: 0xCD 0xEE 0xE2 0xFB\n",
         "Input is not proper UTF-8, indicate encoding !"},
        {"  Opening and ending tag mismatch: a line 1 and b\n",
         "Opening and ending tag mismatch: a line 1 and b"},
        {"\n\nlate first line\r\nsecond", "late first line"},
        {"bell\a inside", "bell\\x07 inside"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryMessageText(c.in), c.out) << c.out;
}

// Data for a terminal keeps its lines and columns; nothing else in it can drive the terminal, and nothing is
// cut. A message line is one line however its parts were made, and escaped text passes it unchanged.
TEST(MessageText, TerminalDataAndMessageLines) {
    const struct {
        std::string in;
        std::string terminal;
        std::string line;
    } cases[] = {
        {"a,b\tc\n", "a,b\tc\n", "tarvelo: a,b\\tc\\n\n"},
        {"x\ntarvelo: forged", "x\ntarvelo: forged", "tarvelo: x\\ntarvelo: forged\n"},
        {"\x1b[2J\r\xe2\x80\xae\xe2\x80\xa8", "\\x1B[2J\\r\\u202E\\u2028",
         "tarvelo: \\x1B[2J\\r\\u202E\\u2028\n"},
        {MessageText("a\nb\x1b"), "a\\nb\\x1B", "tarvelo: a\\nb\\x1B\n"},
        {"\xcd\xee", "\\xCD\\xEE", "tarvelo: \\xCD\\xEE\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalText(c.in), c.terminal) << c.terminal;
        EXPECT_EQ(MessageLine(c.in), c.line) << c.line;
    }
    EXPECT_EQ(TerminalText(std::string(100000, 'x')).size(), 100000u);
    EXPECT_EQ(MessageLine(std::string(10000, 'x')).size(), 10010u);
}

} // namespace
