#pragma once

#include "ImportProblem.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Reads a production-calendar file of either open format, telling the format by its content.

// Larger files are refused unread: a year takes a few kilobytes in either format.
inline constexpr std::uintmax_t MAX_PRODUCTION_FILE = 4u * 1024 * 1024;

// From bytes already in memory.
[[nodiscard]] ImportResult ReadProductionBytes(std::string_view bytes);

// From a file: refuses what is not a regular readable file or is larger than MAX_PRODUCTION_FILE. The
// CSV, which has no formation date, gets the file's modification date.
[[nodiscard]] ImportResult ReadProductionFile(const std::filesystem::path& path);

// "FILE:LINE: message", or "FILE: message" for a problem of the file as a whole.
[[nodiscard]] std::string ImportProblemText(const std::filesystem::path& path, const ImportProblem& problem);
