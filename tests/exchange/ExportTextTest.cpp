#include "exchange/ExportText.h"

#include <gtest/gtest.h>

namespace {

// Each format keeps what it allows byte for byte; what it forbids becomes a space, and bytes that are no
// UTF-8 character become U+FFFD, one for each byte.
TEST(ExportText, EachFormatKeepsOnlyWhatItAllows) {
    struct Case {
        const char* text;
        const char* xml;
        const char* ics;
    };
    const Case cases[] = {
        {"Новый год, 1 января", "Новый год, 1 января", "Новый год, 1 января"},
        {"", "", ""},
        {"ctl\x01\x1b[31m", "ctl  [31m", "ctl  [31m"},
        {"tab\tlf\ncr\r", "tab\tlf\ncr\r", "tab\tlf\ncr "},
        {"del\x7f", "del ", "del "},
        {"nel\xc2\x85 csi\xc2\x9b", "nel  csi ", "nel  csi "},             // C1 controls
        {"\xef\xbf\xbe\xef\xbf\xbf", "  ", "\xef\xbf\xbe\xef\xbf\xbf"},    // U+FFFE, U+FFFF
        {"\xef\xbf\xbd \xf0\x9f\x93\x85", "\xef\xbf\xbd \xf0\x9f\x93\x85", // U+FFFD and a calendar emoji
         "\xef\xbf\xbd \xf0\x9f\x93\x85"},
        {"bad\xff", "bad\xef\xbf\xbd", "bad\xef\xbf\xbd"},
        {"cut\xd1", "cut\xef\xbf\xbd", "cut\xef\xbf\xbd"},                    // a character cut short
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd", "\xef\xbf\xbd\xef\xbf\xbd"}, // an overlong "/"
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd",              // a surrogate
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", // above U+10FFFF
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlText(c.text), c.xml) << c.text;
        EXPECT_EQ(IcsText(c.text), c.ics) << c.text;
    }
}

} // namespace
