#include "TextDecoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// Windows-1251, bytes 0x80..0xFF; 0x98 is unassigned and decodes to U+FFFD.
constexpr std::array<char16_t, 128> CP1251_HIGH = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

constexpr bool IsContinuation(unsigned char c) {
    return (c & 0xC0U) == 0x80U;
}

// The code point of the UTF-8 sequence starting at `bytes[i]`, moving `i` past it; none for a sequence that
// is malformed, overlong, a surrogate or beyond U+10FFFF (then `i` moves one byte).
std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t& i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t len = 0;
    char32_t min = 0;
    char32_t cp = 0;
    if ((c & 0xE0U) == 0xC0U) {
        len = 2, min = 0x80, cp = c & 0x1FU;
    } else if ((c & 0xF0U) == 0xE0U) {
        len = 3, min = 0x800, cp = c & 0x0FU;
    } else if ((c & 0xF8U) == 0xF0U) {
        len = 4, min = 0x10000, cp = c & 0x07U;
    } else {
        ++i;
        return std::nullopt;
    }
    if (bytes.size() - i < len) {
        ++i;
        return std::nullopt;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if (!IsContinuation(next)) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3FU);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += len;
    return cp;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (!NextCodePoint(bytes, i))
            return false;
    }
    return true;
}

std::u16string DecodeUtf8(std::string_view validUtf8) {
    // Never more UTF-16 units than bytes.
    std::u16string out(validUtf8.size(), u'\0');
    char16_t* o = out.data();
    for (std::size_t i = 0; i < validUtf8.size();) {
        char32_t cp = NextCodePoint(validUtf8, i).value_or(0xFFFD);
        if (cp < 0x10000) {
            *o++ = static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

std::u16string DecodeWindows1251(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        out[i] = c < 0x80 ? static_cast<char16_t>(c) : CP1251_HIGH[c - 0x80];
    }
    return out;
}

SplitCharacter SplitCharacterAtCuts(std::string_view line, LineCuts cuts) {
    SplitCharacter split;
    if (cuts.before) {
        while (split.head < line.size() && split.head < 3 &&
               IsContinuation(static_cast<unsigned char>(line[split.head])))
            ++split.head;
    }
    if (cuts.after) {
        // An unfinished character: a lead byte among the last three with too few continuation bytes after it.
        for (std::size_t back = 1; back <= 3 && back <= line.size() - split.head; ++back) {
            const auto c = static_cast<unsigned char>(line[line.size() - back]);
            if (IsContinuation(c))
                continue;
            const std::size_t needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (needed > back)
                split.tail = back;
            break;
        }
    }
    const std::string_view whole = line.substr(split.head, line.size() - split.head - split.tail);
    if ((split.head == 0 && split.tail == 0) || !IsValidUtf8(whole))
        return {};
    return split;
}

std::u16string DecodeLinePart(std::string_view line, std::string_view part, LineCuts cuts) {
    if (IsValidUtf8(line))
        return DecodeUtf8(part);
    const SplitCharacter split = SplitCharacterAtCuts(line, cuts);
    if (split.head == 0 && split.tail == 0)
        return DecodeWindows1251(part);
    // The part's place in the line; the pieces of a split character it holds read as one U+FFFD each.
    const std::size_t from = static_cast<std::size_t>(part.data() - line.data());
    const std::size_t to = from + part.size();
    const std::size_t bodyEnd = line.size() - split.tail;
    std::u16string text;
    if (from < split.head)
        text += u'\uFFFD';
    const std::size_t first = std::max(from, split.head);
    const std::size_t last = std::min(to, bodyEnd);
    if (first < last)
        text += DecodeUtf8(line.substr(first, last - first));
    if (to > bodyEnd)
        text += u'\uFFFD';
    return text;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}
