#include "CsvField.h"

std::string CsvField(std::string_view text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvTextField(std::string_view text, char separator) {
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
        return CsvField(text, separator);
    // Built by appending: GCC 12 at -O3 warns falsely of overlap in `"'" + std::string`.
    std::string guarded(1, '\'');
    guarded.append(text);
    return CsvField(guarded, separator);
}
