#pragma once

#include <optional>
#include <string_view>

// The whole of `text` as an int: ASCII digits with an optional leading '-'; no sign '+', no spaces, nothing
// after the digits, nothing outside int. None otherwise.
[[nodiscard]] std::optional<int> ParseWholeNumber(std::string_view text);
// The same without a sign: ASCII digits only, as a year, a day or an id is written.
[[nodiscard]] std::optional<int> ParseDigits(std::string_view text);
