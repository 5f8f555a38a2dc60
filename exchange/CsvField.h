#pragma once

#include <string>
#include <string_view>

// `text` as one RFC 4180 field: quoted, with quotes doubled, when it holds the separator, a quote or a
// line break; as it is otherwise.
[[nodiscard]] std::string CsvField(std::string_view text, char separator = ',');

// `text` as a field of free text for spreadsheets: a cell starting with "=", "+", "-" or "@" (or a tab or a
// carriage return, which some spreadsheets skip before those) would be run as a formula, so it gets a
// leading "'", as spreadsheet programs write text that only looks like a formula. Then as CsvField.
[[nodiscard]] std::string CsvTextField(std::string_view text, char separator = ',');
