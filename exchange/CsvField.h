#pragma once

#include <string>
#include <string_view>

// `text` as one RFC 4180 field: quoted, with quotes doubled, when it holds the separator, a quote or a
// line break; as it is otherwise.
[[nodiscard]] std::string CsvField(std::string_view text, char separator = ',');
