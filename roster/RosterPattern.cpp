#include "RosterPattern.h"

#include "RosterCode.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <array>

namespace {

struct Preset {
    std::string_view name;
    std::string_view codes;
};

constexpr std::array<Preset, 4> PRESETS = {{
    {"2/2", "Д Д В В"},
    {"3/3", "Д Д Д В В В"},
    {"4/4", "Д Д Д Д В В В В"},
    {"1/3", "С В В В"},
}};

ParsedPattern Failure(std::string reason) {
    return {{}, std::move(reason)};
}

} // namespace

ParsedPattern ParsePattern(std::string_view text) {
    std::string_view codesText = text;
    for (const Preset& preset : PRESETS) {
        if (text == preset.name)
            codesText = preset.codes;
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < codesText.size();) {
        const auto end = std::min(codesText.find_first_of(" \t,", i), codesText.size());
        if (end > i)
            words.emplace_back(codesText.substr(i, end - i));
        i = end + 1;
    }
    if (words.empty())
        return Failure(Tr("the pattern has no codes"));
    // One word of several characters is a code a character: "ДНОВ".
    if (words.size() == 1) {
        if (const auto characters = Utf8Characters(words.front()); characters && characters->size() > 1)
            words = *characters;
    }
    if (words.size() > MAX_PATTERN_CODES)
        return Failure(TrArgs("the pattern has more than {1} days", {std::to_string(MAX_PATTERN_CODES)}));
    for (const std::string& word : words) {
        if (const char* problem = CodeProblem(word))
            return Failure(TrArgs("{1}: {2}", {MessageText(word), Tr(problem)}));
    }
    return {std::move(words), {}};
}

std::span<const Shift> DefaultShifts() {
    static const std::array<Shift, 3> shifts = {{
        {"Д", 8 * 60, 12 * 60, 0, std::nullopt},
        {"Н", 20 * 60, 12 * 60, 0, std::nullopt},
        {"С", 8 * 60, 24 * 60, 0, std::nullopt},
    }};
    return shifts;
}
