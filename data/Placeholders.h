#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// `pattern` with "{1}".."{9}" replaced by `args` in order; a placeholder without an argument, and anything
// else, is copied as it stands. Translated and fixed patterns alike go through here.
[[nodiscard]] std::string FillPlaceholders(std::string_view pattern,
                                           std::initializer_list<std::string_view> args);
