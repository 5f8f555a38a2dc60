#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from the holiday file made fit for a format that forbids some characters. Descriptions may hold any
// character a user or an editor put there, control characters included; each format either escapes them
// (JSON, CSV) or, where it has no escape for them, gets a space in their place, so words stay apart.

// One character of UTF-8 text: a byte that begins no valid character reads as U+FFFD of length 1.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};
[[nodiscard]] Utf8Char NextUtf8Char(std::string_view text, std::size_t pos);

// C0 controls, DEL and the C1 controls.
[[nodiscard]] constexpr bool IsControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Only the characters XML 1.0 allows, less the controls it asks documents to avoid: no control character
// but the tab, line feed and carriage return (which libxml2 writes as references), no U+FFFE or U+FFFF.
// Any other becomes a space; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string XmlText(std::string_view text);

// RFC 5545 TEXT: no control character but the tab and the line feed (which libical writes as "\n"). Any
// other becomes a space; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string IcsText(std::string_view text);
