#pragma once

#include <optional>
#include <string_view>

// The whole of `text` as an int: ASCII digits with an optional leading '-'; no sign '+', no spaces, nothing
// after the digits, nothing outside int. None otherwise.
[[nodiscard]] std::optional<int> ParseWholeNumber(std::string_view text);
