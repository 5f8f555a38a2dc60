#include "LayerRules.h"

#include <iostream>
#include <string_view>

namespace {

// "a;b;c", as CMake writes a list, in its parts.
std::vector<std::filesystem::path> SplitList(std::string_view list) {
    std::vector<std::filesystem::path> parts;
    for (std::size_t start = 0; start <= list.size();) {
        const auto end = std::min(list.find(';', start), list.size());
        if (end > start)
            parts.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

// layering-check ROOT [--qt-include FOLDERS]: prints every include, build-file line and link that breaks the
// layer rule, and fails when there is one. FOLDERS are Qt's include folders, separated by ';'.
int main(int argc, char* argv[]) {
    const bool withQt = argc == 4 && std::string_view(argv[2]) == "--qt-include";
    if (argc != 2 && !withQt) {
        std::cerr << "usage: layering-check SOURCE_ROOT [--qt-include FOLDERS]\n";
        return 2;
    }
    const std::vector<Violation> violations =
        CheckLayering(argv[1], withQt ? SplitList(argv[3]) : std::vector<std::filesystem::path>());
    for (const Violation& v : violations) {
        std::cout << v.file;
        if (v.line > 0)
            std::cout << ':' << v.line << ": " << v.include;
        std::cout << ": " << v.reason << '\n';
    }
    if (!violations.empty())
        return 1;
    std::cout << "layering: every include and link points down the layers\n";
    return 0;
}
