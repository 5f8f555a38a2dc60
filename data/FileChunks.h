#pragma once

#include "HolidayFileStatus.h"

#include <filesystem>
#include <functional>
#include <string_view>

// Hands a regular file to `sink` in chunks, up to the length it had when it was opened. The status says
// Read, or Unreadable with the reason; without a call when the path cannot be opened or is not a regular
// file. An empty file is Read without a call.
HolidayFileStatus ReadFileChunks(const std::filesystem::path& path,
                                 const std::function<void(std::string_view)>& sink);
