#include "TextColumns.h"

#include <algorithm>

std::size_t Columns(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return std::string(width > columns ? width - columns : 0, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return text + std::string(width > columns ? width - columns : 0, ' ');
}
