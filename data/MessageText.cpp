#include "MessageText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// The length of the UTF-8 character at the start of `text` and its code point, or 0 when the bytes there
// are not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t DecodeOne(std::string_view text, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Characters that break a line or reorder or hide what a terminal shows; the byte-order mark is invisible.
bool MustEscape(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x200E && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

std::string Escape(char32_t code) {
    switch (code) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    char text[16];
    if (code < 0x80)
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(code));
    else
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(code));
    return text;
}

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

constexpr std::string_view ELLIPSIS = "…";

// The escaped form of `text`, cut after `limit` bytes; the characters `keep` names stay as they are.
template <typename Keep>
std::string Escaped(std::string_view text, std::size_t limit, Keep keep) {
    std::string out;
    out.reserve(std::min(text.size(), limit) + ELLIPSIS.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const std::size_t length = DecodeOne(text.substr(i), code);
        std::string piece;
        if (length == 0)
            piece = HexByte(static_cast<unsigned char>(text[i]));
        else if (MustEscape(code) && !keep(code))
            piece = Escape(code);
        else
            piece = std::string(text.substr(i, length));
        if (out.size() + piece.size() > limit)
            return out + std::string(ELLIPSIS);
        out += piece;
        i += length == 0 ? 1 : length;
    }
    return out;
}

constexpr std::size_t NO_LIMIT = static_cast<std::size_t>(-1) / 2;

} // namespace

std::string MessageText(std::string_view text, std::size_t limit) {
    return Escaped(text, limit, [](char32_t) { return false; });
}

std::string TerminalText(std::string_view text) {
    return Escaped(text, NO_LIMIT, [](char32_t code) { return code == '\n' || code == '\t'; });
}

std::string MessageLine(std::string_view message) {
    return "tarvelo: " + MessageText(message, NO_LIMIT) + "\n";
}

std::string LibraryMessageText(std::string_view text, std::size_t limit) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return MessageText(text, limit);
}

std::string PathText(const std::filesystem::path& path) {
    return MessageText(path.native(), PATH_TEXT_LIMIT);
}
