#include "LayerRules.h"

#include <iostream>

// layering-check ROOT: prints every include that breaks the layer rule and fails when there is one.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: layering-check SOURCE_ROOT\n";
        return 2;
    }
    const std::vector<Violation> violations = CheckLayering(argv[1]);
    for (const Violation& v : violations) {
        std::cout << v.file;
        if (v.line > 0)
            std::cout << ':' << v.line << ": #include " << v.include;
        std::cout << ": " << v.reason << '\n';
    }
    if (!violations.empty())
        return 1;
    std::cout << "layering: every include points down the layers\n";
    return 0;
}
