#pragma once

#include <string_view>

// Writes all of `bytes` to `fd`, resuming after interruptions and short writes. 0, or the errno of the
// failure.
[[nodiscard]] int WriteAll(int fd, std::string_view bytes);
