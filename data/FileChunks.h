#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Hands a regular file to `sink` in chunks, up to the length it had when it was opened. False, without a
// call, when the path cannot be opened, is not a regular file, or is empty.
bool ReadFileChunks(const std::filesystem::path& path, const std::function<void(std::string_view)>& sink);
