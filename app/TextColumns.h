#pragma once

#include <cstddef>
#include <string>

// Terminal columns of a UTF-8 text of letters, digits and punctuation: one per code point.
[[nodiscard]] std::size_t Columns(const std::string& utf8);
[[nodiscard]] std::string PadLeft(const std::string& text, std::size_t width);
[[nodiscard]] std::string PadRight(const std::string& text, std::size_t width);
