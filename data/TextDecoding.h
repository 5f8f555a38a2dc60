#pragma once

#include <string>
#include <string_view>

// Holiday files come from Linux editors (UTF-8) and from older Windows tools (Windows-1251);
// each line is taken as UTF-8 when it is valid UTF-8, else as Windows-1251.
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);
[[nodiscard]] std::u16string DecodeUtf8(std::string_view validUtf8);
[[nodiscard]] std::u16string DecodeWindows1251(std::string_view bytes);

// Decodes `part` of `line` in the encoding the whole line is in.
[[nodiscard]] std::u16string DecodeLinePart(std::string_view line, std::string_view part);

[[nodiscard]] std::string ToUtf8(std::u16string_view text);
