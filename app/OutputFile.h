#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file a command writes (--pdf, --png). The name is kept byte for byte; "-" is stdout. An existing
// target must be a regular file (or a symbolic link to one, which is followed): a device, a FIFO or a
// folder of that name is never replaced.
inline constexpr std::string_view STDOUT_NAME = "-";

// Empty when `target` may be written; otherwise one line for the user saying why not.
[[nodiscard]] std::optional<std::string> CheckOutputTarget(const std::filesystem::path& target);

// Writes `bytes` as the whole of `target`: a temporary file beside it, flushed to disk and renamed over it,
// so the target is complete or untouched. A replaced file keeps its permissions; a new one gets the
// umask's. Empty on success; otherwise one line for the user with the system's reason.
[[nodiscard]] std::optional<std::string> WriteOutputFile(const std::filesystem::path& target,
                                                         std::string_view bytes);
