#include "RosterCode.h"

#include "data/Translate.h"

#include <algorithm>

std::optional<std::vector<std::string>> Utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        }
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

const char* CodeProblem(std::string_view code) {
    if (code.empty())
        return TrNoop("a code needs at least one character");
    const auto characters = Utf8Characters(code);
    if (!characters)
        return TrNoop("a code is UTF-8 text");
    if (characters->size() > static_cast<std::size_t>(MAX_CODE_CHARACTERS))
        return TrNoop("a code has at most 4 characters");
    const bool bad = std::ranges::any_of(code, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || std::string_view("=/@#,").find(c) != std::string_view::npos;
    });
    return bad ? TrNoop("a code has no spaces, control characters or any of = / @ # ,") : nullptr;
}
