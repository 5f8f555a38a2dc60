#include "ExportText.h"

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Each character `allowed` refuses becomes a space; valid characters are copied byte for byte.
template <typename Allowed>
std::string Filtered(std::string_view text, Allowed allowed) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = NextUtf8Char(text, pos);
        if (!allowed(c.code))
            out += ' ';
        else if (c.code == REPLACEMENT && c.length == 1)
            AppendUtf8(out, REPLACEMENT);
        else
            out.append(text.substr(pos, c.length));
        pos += c.length;
    }
    return out;
}

} // namespace

Utf8Char NextUtf8Char(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0; // the smallest code point of that length: shorter forms are overlong
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
        least = 0x10000;
    } else {
        return {REPLACEMENT, 1};
    }
    if (text.size() - pos < length)
        return {REPLACEMENT, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0U) != 0x80U)
            return {REPLACEMENT, 1};
        code = (code << 6) | (next & 0x3FU);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {REPLACEMENT, 1};
    return {code, length};
}

std::string XmlText(std::string_view text) {
    return Filtered(text, [](char32_t c) {
        if (IsControlCharacter(c))
            return c == '\t' || c == '\n' || c == '\r';
        return c != 0xFFFE && c != 0xFFFF;
    });
}

std::string IcsText(std::string_view text) {
    return Filtered(text, [](char32_t c) { return !IsControlCharacter(c) || c == '\t' || c == '\n'; });
}
