#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Holiday files come from Linux editors (UTF-8) and from older Windows tools (Windows-1251);
// each line is taken as UTF-8 when it is valid UTF-8, else as Windows-1251.
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);
[[nodiscard]] std::u16string DecodeUtf8(std::string_view validUtf8);
[[nodiscard]] std::u16string DecodeWindows1251(std::string_view bytes);

// Where the line limit cut a line from the rest of its text: a character may be split there.
struct LineCuts {
    bool before = false; // the line is the rest after a cut
    bool after = false;  // the line reached the limit and was cut at its end
};

// The bytes of a character split by a cut at the line's edges: continuation bytes at its start, an
// unfinished character at its end. Set only when the line is UTF-8 but for them; else both are 0.
struct SplitCharacter {
    std::size_t head = 0;
    std::size_t tail = 0;
};
[[nodiscard]] SplitCharacter SplitCharacterAtCuts(std::string_view line, LineCuts cuts);

// Decodes `part` of `line` in the encoding the whole line is in. A line that is UTF-8 but for a character
// split at its cuts is UTF-8, and each piece of that character reads as one U+FFFD. `part` lies in `line`.
[[nodiscard]] std::u16string DecodeLinePart(std::string_view line, std::string_view part, LineCuts cuts = {});

[[nodiscard]] std::string ToUtf8(std::u16string_view text);
