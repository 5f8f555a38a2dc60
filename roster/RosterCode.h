#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MAX_CODE_CHARACTERS = 4;

// What is wrong with a day's code (a message for TrNoop's table), or null for a good one: one to four
// characters of UTF-8, none of them a space, a control character or one of "=/@#,".
[[nodiscard]] const char* CodeProblem(std::string_view code);

// The characters of UTF-8 text, each as its bytes; none when the text is no UTF-8.
[[nodiscard]] std::optional<std::vector<std::string>> Utf8Characters(std::string_view text);
