#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The small production calendars beside these tests, written for them.
inline std::filesystem::path ExchangeFixture(const char* name) {
    return std::filesystem::path(TARVELO_SOURCE_DIR) / "tests" / "exchange" / "fixtures" / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
