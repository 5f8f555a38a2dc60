#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct lxw_workbook;

// A workbook made by `fill` and titled `title`, as the bytes of its file; none with `error` set.
// libxlsxwriter writes only to a named file: a private one, read back and removed.
[[nodiscard]] std::optional<std::string>
MakeWorkbook(std::string_view title, const std::function<void(lxw_workbook*)>& fill, std::string& error);

// Cell text: what XML forbids becomes a space (XmlText), and a literal "_xHHHH_", which spreadsheets read
// as an escaped character, keeps its underscore as the escape "_x005F_".
[[nodiscard]] std::string CellText(std::string_view text);
